/*
 * Bakes each sprite into a PNG strip of its frames and a line of `index.txt`, and one chosen
 * sprite into icons. `bake_sprites` stops at once if the library has errors, then runs `bake_one`
 * in parallel over one shared cache; a sprite is rendered only when the cache has no result for
 * its hash. The cache also returns the index line, so the index is complete even when nothing was
 * rendered.
 */
#include "bake/sprites/bake_sprites.h"

#include <fmt/format.h>

#include "bake/sprites/paint.h"
#include "bake/sprites/render.h"
#include "bake/support/cache.h"
#include "bake/support/files.h"
#include "bake/support/parallel.h"

namespace ossuvel::bake {
namespace {

// The origin and the mask are measured from the frame's top left corner. A frame from (-8, -16) to
// (8, 0) has its origin at 8 16, and a mask from (-4, -10) to (4, 0) is written as 4 6 12 16.
std::string index_line(const std::string& name, const Sprite& sprite) {
    const Area& frame = sprite.bounds;
    const Area& mask = sprite.mask;
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", name, frame.width(), frame.height(),
                       sprite.frames.size(), -frame.left, -frame.top, mask.left - frame.left,
                       mask.top - frame.top, mask.right - frame.left, mask.bottom - frame.top);
}

std::string strip_png(const Sprite& sprite, const Statement& definition) {
    const Area& frame = sprite.bounds;
    const int width = frame.width() * static_cast<int>(sprite.frames.size());
    if (width > Picture::max_side)
        throw SourceError(definition, "the strip of frames is too wide for a texture");
    Picture strip({0, 0, width, frame.height()});
    for (int left = 0; const Picture& picture : sprite.frames) {
        // Shifts each frame from the sprite's own coordinates, where the origin is (0, 0), to its
        // slot in the strip.
        paint_over(strip, picture, left - frame.left, -frame.top);
        left += frame.width();
    }
    return encode_png(strip, {0, 0, width, frame.height()});
}

// Returns the sprite's line of the index.
std::string bake_one(const Library& library, const std::string& name, const SpriteSource& source,
                     OutputCache& cache) {
    const std::string file = name + ".png";
    // Covers the renderer as well as the definition, so a change to either gives another hash.
    const std::uint64_t hash = content_hash(RENDERER_HASH, library.hash(*source.definition));
    if (auto line = cache.reuse(file, hash)) return *line;
    const Sprite sprite = render_sprite(library, source);
    const std::string line = index_line(name, sprite);
    cache.store(file, hash, strip_png(sprite, *source.definition), line);
    return line;
}

} // namespace

void bake_sprites(const std::filesystem::path& sources, const std::filesystem::path& out) {
    const Library library = Library::load(sources);
    if (!library.errors().empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(library.errors(), "\n")));

    const std::vector<std::pair<std::string, SpriteSource>> sprites(library.sprites().begin(),
                                                                    library.sprites().end());
    std::vector<std::string> lines(sprites.size());
    OutputCache cache(out);
    // Each task fills the line at its own index, so the index file follows the library's order,
    // whichever task ends first.
    parallel_for(sprites.size(), [&](std::size_t i) {
        lines[i] = bake_one(library, sprites[i].first, sprites[i].second, cache) + '\n';
    });
    write_file(out / "index.txt", fmt::format("{}", fmt::join(lines, "")));
    cache.finish(".png");
}

void bake_icons(const std::filesystem::path& sources, const std::string& name, std::span<const int> sizes,
                const std::filesystem::path& out) {
    const Library library = Library::load(sources);
    const auto found = library.sprites().find(name);
    if (found == library.sprites().end()) throw std::runtime_error("no sprite " + name + " for the icons");
    const Sprite sprite = render_sprite(library, found->second);
    const int side = sprite.bounds.width();
    if (side != sprite.bounds.height()) throw std::runtime_error("the icon " + name + " is not square");
    for (const int size : sizes) {
        // Icons are enlarged by whole factors only: a side of 16 gives 32 with a factor of 2,
        // while 24 would be refused.
        if (size % side != 0)
            throw std::runtime_error(fmt::format("{} is no multiple of {}'s side", size, name));
        // Only the first frame of an animated sprite becomes the icon.
        write_file(out / fmt::format("ossuvel-{}.png", size),
                   encode_png(sprite.frames.front(), sprite.bounds, size / side));
    }
}

} // namespace ossuvel::bake
