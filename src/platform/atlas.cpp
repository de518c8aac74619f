#include "platform/atlas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <unordered_set>

#include <fmt/core.h>

namespace ossuvel {
namespace {

// Nearly all the art fits on a first page this large, which lets most of a frame go in one draw call: it
// fills some 3,140 rows by the title, and the rest is room for the glyphs that come later. What does not fit
// goes onto smaller pages. As the pages' texels are found by their numbers, a page may be of any height, and
// its every row is memory that the driver holds.
constexpr int first_page_width = 4096, first_page_height = 3200;
constexpr int later_page_size = 1024;
constexpr int wide_page_width = 4096;
// A copy of its edge surrounds each picture, so that sampling never reaches a neighbour.
constexpr int border = 1;
constexpr int large_area = 96 * 96;

Rgba premultiplied(Rgba pixel) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

std::uint32_t key_of(Rgba color) {
    return color.r | color.g << 8 | color.b << 16 | static_cast<std::uint32_t>(color.a) << 24;
}

// The box and a border around it, which holds the pixels beyond the box where they lie within `within`, and
// elsewhere copies of its nearest. A tile's border thus shows its neighbours, and a picture's its own edge.
Image bordered(const Image& image, PixelBox box, PixelBox within) {
    Image result(box.width + 2 * border, box.height + 2 * border);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(box.y + y - border, within.y, within.y + within.height - 1);
        for (int x = 0; x < result.width; ++x)
            result.at(x, y) = premultiplied(
                image.at(std::clamp(box.x + x - border, within.x, within.x + within.width - 1), row));
    }
    return result;
}

std::vector<Piece> pieces_of(const Image& image, PixelBox part, PixelBox visible) {
    if (visible.width * visible.height < large_area) return {};
    std::vector<Piece> pieces = visible_pieces(image, visible);
    for (Piece& piece : pieces) {
        PixelBox& box = piece.box;
        box = {box.x - part.x, box.y - part.y, box.width, box.height};
    }
    return pieces;
}

// Texels are looked up, never filtered.
void fetch_only(GLenum target = GL_TEXTURE_2D) {
    if (target == GL_TEXTURE_2D) glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The colours of each pixel, each once, in the order of their keys.
std::vector<std::uint32_t> colors_of(const Image& block) {
    std::unordered_set<std::uint32_t> seen;
    for (const Rgba pixel : block.pixels) seen.insert(key_of(pixel));
    std::vector<std::uint32_t> keys(seen.begin(), seen.end());
    std::ranges::sort(keys);
    return keys;
}

// Of each pixel of the block, the place of its colour among these.
template <typename Place>
std::vector<Place> places_in(const Image& block, const std::vector<std::uint32_t>& colors) {
    // The colours' keys and places, each in the first free slot from where its key leads, of four times as
    // many slots as there are colours.
    const std::size_t slots = std::bit_ceil(4 * colors.size());
    const auto first_slot = [&](std::uint32_t key) { return (key * 2654435761U) & (slots - 1); };
    std::vector<std::uint32_t> keys(slots);
    std::vector<std::int32_t> places(slots, -1);
    for (std::size_t place = 0; place < colors.size(); ++place) {
        std::size_t slot = first_slot(colors[place]);
        while (places[slot] >= 0) slot = (slot + 1) & (slots - 1);
        keys[slot] = colors[place];
        places[slot] = static_cast<std::int32_t>(place);
    }
    std::vector<Place> texels(block.pixels.size());
    std::ranges::transform(block.pixels, texels.begin(), [&](Rgba pixel) {
        const std::uint32_t key = key_of(pixel);
        std::size_t slot = first_slot(key);
        while (keys[slot] != key || places[slot] < 0) slot = (slot + 1) & (slots - 1);
        return static_cast<Place>(places[slot]);
    });
    return texels;
}

// What a byte, and two, tell apart.
constexpr std::size_t most_colors_narrow = 256;
constexpr std::size_t most_colors_wide = 65536;

// Whether the box and the border that it would have have no more colours than this, which is told from as
// many pixels as it takes to find one too many.
bool few_enough_colors(const Image& image, PixelBox box, PixelBox within, std::size_t most) {
    const std::size_t slots = 4 * most; // a power of two
    std::vector<std::uint32_t> keys(slots);
    std::vector<bool> taken(slots);
    std::size_t count = 0;
    for (int y = box.y - border; y < box.y + box.height + border; ++y) {
        const int row = std::clamp(y, within.y, within.y + within.height - 1);
        for (int x = box.x - border; x < box.x + box.width + border; ++x) {
            const std::uint32_t key =
                key_of(premultiplied(image.at(std::clamp(x, within.x, within.x + within.width - 1), row)));
            std::size_t slot = (key * 2654435761U) & (slots - 1);
            while (taken[slot] && keys[slot] != key) slot = (slot + 1) & (slots - 1);
            if (taken[slot]) continue;
            if (++count > most) return false;
            taken[slot] = true;
            keys[slot] = key;
        }
    }
    return true;
}

// Boxes that cover the box, each of which has no more colours, border and all, than two bytes tell apart:
// halves of it, and halves of those, as far as need be.
void cut_into_tiles(const Image& image, PixelBox box, PixelBox visible, std::vector<PixelBox>& tiles) {
    if (few_enough_colors(image, box, visible, most_colors_wide)) {
        tiles.push_back(box);
        return;
    }
    PixelBox first = box, second = box;
    if (box.width >= box.height) {
        first.width = box.width / 2;
        second.x += first.width;
        second.width -= first.width;
    } else {
        first.height = box.height / 2;
        second.y += first.height;
        second.height -= first.height;
    }
    cut_into_tiles(image, first, visible, tiles);
    cut_into_tiles(image, second, visible, tiles);
}

} // namespace

// Made at once, as a shader that reads a texture that is not yet made is compiled anew once it is.
Palette::Palette() : colors_{Rgba{}}, rows_(64) {
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, rows_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    fetch_only();
}

// The lock is held only while the run is looked for and added, as a thread that is drawing may be waiting
// for it.
std::optional<std::uint32_t> Palette::place_of(const std::vector<std::uint32_t>& colors) {
    std::string bytes(colors.size() * sizeof(std::uint32_t), '\0');
    std::memcpy(bytes.data(), colors.data(), bytes.size());
    const std::lock_guard lock(mutex_);
    if (const auto known = places_.find(bytes); known != places_.end()) return known->second;
    if (colors_.size() + colors.size() > std::size_t{width} * most_rows) {
        if (!std::exchange(overflowed_, true))
            fmt::print(stderr, "ossuvel: the pictures have more than {} colours\n", width * most_rows);
        return std::nullopt;
    }
    const auto place = static_cast<std::uint32_t>(colors_.size());
    for (const std::uint32_t key : colors)
        colors_.push_back({static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key >> 8),
                           static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 24)});
    places_.emplace(std::move(bytes), place);
    return place;
}

// The texture grows by whole rows as colours come; when it must, it is made anew, twice as high.
void Palette::upload() {
    const std::lock_guard lock(mutex_);
    if (uploaded_ == colors_.size()) return;
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    const int rows_needed = static_cast<int>((colors_.size() + width - 1) / width);
    if (rows_needed > rows_) {
        while (rows_ < rows_needed) rows_ *= 2;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, rows_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        fetch_only();
        uploaded_ = 0;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    while (uploaded_ < colors_.size()) {
        const auto x = static_cast<GLint>(uploaded_ % width), y = static_cast<GLint>(uploaded_ / width);
        const auto count = std::min<GLsizei>(width - x, static_cast<GLsizei>(colors_.size() - uploaded_));
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, count, 1, GL_RGBA, GL_UNSIGNED_BYTE, &colors_[uploaded_]);
        uploaded_ += static_cast<std::size_t>(count);
    }
}

Atlas::Page::Page(int page_width, int page_height, bool two_bytes)
    : width(page_width), height(page_height), wide(two_bytes) {
    glBindTexture(GL_TEXTURE_RECTANGLE, texture.name());
    glTexImage2D(GL_TEXTURE_RECTANGLE, 0, wide ? GL_R16UI : GL_R8UI, width, height, 0, GL_RED_INTEGER,
                 wide ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE, nullptr);
    fetch_only(GL_TEXTURE_RECTANGLE);
}

std::optional<PixelBox> Atlas::Page::reserve(int box_width, int box_height) {
    if (skyline.empty()) skyline.push_back({0, width, 0});
    std::optional<PixelBox> best;
    std::size_t best_first = 0, best_end = 0;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + box_width <= width; ++first) {
        int top = 0;
        std::size_t end = first;
        for (int covered = 0; covered < box_width; covered += skyline[end++].width)
            top = std::max(top, skyline[end].top);
        if (top + box_height > height || (best && top + box_height >= best->y + best->height)) continue;
        best = PixelBox{skyline[first].x, top, box_width, box_height};
        best_first = first;
        best_end = end;
    }
    if (!best) return std::nullopt;
    // The steps under it give way to one at its bottom, but for what the last reaches beyond it.
    const Step& last = skyline[best_end - 1];
    const int beyond = last.x + last.width - (best->x + box_width);
    const Step rest{best->x + box_width, beyond, last.top};
    skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(best_first),
                  skyline.begin() + static_cast<std::ptrdiff_t>(best_end));
    auto at = skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(best_first),
                             {best->x, box_width, best->y + box_height});
    if (beyond > 0) skyline.insert(at + 1, rest);
    // Neighbours of the same height are one step.
    for (std::size_t step = 1; step < skyline.size();) {
        if (skyline[step].top == skyline[step - 1].top) {
            skyline[step - 1].width += skyline[step].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(step));
        } else {
            ++step;
        }
    }
    return best;
}

std::pair<const Atlas::Page&, PixelBox> Atlas::reserve(int width, int height, bool wide) {
    for (Page& page : pages_)
        if (page.wide == wide)
            if (const auto place = page.reserve(width, height)) return {page, *place};
    Page& page = add_page(width, height, wide);
    return {page, *page.reserve(width, height)};
}

// The first page of a byte a texel is made before any other.
Atlas::Page& Atlas::add_page(int width_at_least, int height_at_least, bool wide) {
    if (pages_.empty() && wide) add_page(1, 1, false);
    GLint most = 0;
    glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE, &most);
    if (wide) {
        // The pictures come the tallest first, so it is made as high as the one that opens it, which those
        // that come later fill side by side and one under another.
        return pages_.emplace_back(
            std::max(std::min(wide_page_width, static_cast<int>(most)), width_at_least), height_at_least,
            true);
    }
    if (pages_.empty()) {
        Page& first = pages_.emplace_back(std::min(first_page_width, static_cast<int>(most)),
                                          std::min(first_page_height, static_cast<int>(most)), false);
        if (width_at_least <= first.width && height_at_least <= first.height) return first;
    }
    const int side = std::max(
        std::min(later_page_size, static_cast<int>(most)),
        static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width_at_least, height_at_least)))));
    return pages_.emplace_back(side, side, false);
}

GLuint Atlas::first_page() {
    return (pages_.empty() ? add_page(1, 1, false) : pages_.front()).texture.name();
}

GLuint Atlas::first_wide_page() const {
    const auto page = std::ranges::find(pages_, true, &Page::wide);
    return page == pages_.end() ? 0 : page->texture.name();
}

std::vector<PreparedPicture> Atlas::prepare(const Image& image, std::span<const PixelBox> parts) {
    std::vector<PreparedPicture> pictures;
    std::vector<PixelBox> visible_parts;
    std::vector<std::vector<std::uint32_t>> colors; // of each visible part, with its border
    std::vector<std::uint32_t> all;                 // of them all
    for (const PixelBox& part : parts) {
        PreparedPicture& picture =
            pictures.emplace_back(PreparedPicture{.width = part.width, .height = part.height});
        const PixelBox visible = visible_parts.emplace_back(visible_part(image, part));
        std::vector<std::uint32_t>& own = colors.emplace_back();
        if (visible.empty()) continue;
        picture.visible = {visible.x - part.x, visible.y - part.y, visible.width, visible.height};
        picture.opaque = is_opaque(image, visible);
        picture.pieces = pieces_of(image, part, visible);
        own = colors_of(bordered(image, visible, visible));
        std::vector<std::uint32_t> both;
        std::ranges::set_union(all, own, std::back_inserter(both));
        all = std::move(both);
    }
    // The parts share their colours where a byte tells them all apart; each else has its own, and one that
    // has more than two bytes tell apart is cut into tiles.
    const bool shared = all.size() <= most_colors_narrow;
    for (std::size_t part = 0; part < pictures.size(); ++part) {
        const PixelBox& visible = visible_parts[part];
        if (visible.empty()) continue;
        std::vector<PixelBox> boxes;
        if (colors[part].size() <= most_colors_wide)
            boxes.push_back(visible);
        else
            cut_into_tiles(image, visible, visible, boxes);
        for (const PixelBox& box : boxes) {
            const Image block = bordered(image, box, visible);
            const std::vector<std::uint32_t> own = shared              ? all
                                                   : boxes.size() == 1 ? colors[part]
                                                                       : colors_of(block);
            PreparedPicture::Tile& tile = pictures[part].tiles.emplace_back(PreparedPicture::Tile{
                .box = {box.x - parts[part].x, box.y - parts[part].y, box.width, box.height},
                .block = block.bounds()});
            const bool wide = own.size() > most_colors_narrow;
            const auto base = palette_.place_of(own);
            if (base) tile.palette_base = *base;
            if (wide)
                tile.wide_texels = base ? places_in<std::uint16_t>(block, own)
                                        : std::vector<std::uint16_t>(block.pixels.size());
            else
                tile.texels = base ? places_in<std::uint8_t>(block, own)
                                   : std::vector<std::uint8_t>(block.pixels.size());
        }
    }
    return pictures;
}

AtlasPicture Atlas::add(const PreparedPicture& picture) {
    AtlasPicture added{.width = picture.width,
                       .height = picture.height,
                       .visible = picture.visible,
                       .opaque = picture.opaque,
                       .pieces = picture.pieces};
    if (picture.tiles.empty()) return added;
    palette_.upload();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const PreparedPicture::Tile& tile : picture.tiles) {
        const bool wide = !tile.wide_texels.empty();
        const auto [page, place] = reserve(tile.block.width, tile.block.height, wide);
        glBindTexture(GL_TEXTURE_RECTANGLE, page.texture.name());
        if (wide)
            glTexSubImage2D(GL_TEXTURE_RECTANGLE, 0, place.x, place.y, place.width, place.height,
                            GL_RED_INTEGER, GL_UNSIGNED_SHORT, tile.wide_texels.data());
        else
            glTexSubImage2D(GL_TEXTURE_RECTANGLE, 0, place.x, place.y, place.width, place.height,
                            GL_RED_INTEGER, GL_UNSIGNED_BYTE, tile.texels.data());
        added.tiles.push_back({.box = tile.box,
                               .texture = page.texture.name(),
                               .page_x = place.x + border,
                               .page_y = place.y + border,
                               .palette_base = tile.palette_base});
    }
    return added;
}

std::size_t Atlas::texture_bytes() const {
    std::size_t bytes = palette_.texture_bytes();
    for (const Page& page : pages_)
        bytes += static_cast<std::size_t>(page.width) * page.height * (page.wide ? 2 : 1);
    return bytes;
}

} // namespace ossuvel
