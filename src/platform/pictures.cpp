#include "platform/pictures.h"

#include <algorithm>

#include <fmt/core.h>

namespace ossuvel {

PixelBox frame_box(const SpriteInfo& sprite, int frame) {
    const int width = static_cast<int>(sprite.size.x);
    return {frame * width, 0, width, static_cast<int>(sprite.size.y)};
}

Image read_strip(const std::filesystem::path& data_folder, const SpriteInfo& sprite) {
    const auto file = data_folder / "sprites" / fmt::format("{}.png", sprite.sprite.name());
    const PixelBox last = frame_box(sprite, sprite.frames - 1);
    std::optional<Image> strip = read_png(file);
    if (strip && strip->width == last.x + last.width && strip->height == last.height)
        return std::move(*strip);
    fmt::print(stderr, "ossuvel: {} is not the picture that the index describes\n", file.string());
    return {};
}

Pictures::Pictures(std::filesystem::path data_folder, const Catalog& catalog)
    : data_folder_(std::move(data_folder)),
      typefaces_(data_folder_ / "fonts"),
      white_(atlas_.add(Image(1, 1, {255, 255, 255, 255}), {0, 0, 1, 1})),
      sprite_frames_(catalog.sprites().size()) {
    for (const SpriteInfo& sprite : catalog.sprites()) waiting_.push_back(&sprite);
    // Tall ones are the slowest to load, and shelves pack best from the tallest down.
    std::ranges::sort(waiting_, {}, [](const SpriteInfo* sprite) { return sprite->size.y; });
}

const AtlasPicture& Pictures::of(const GlyphFill& fill) {
    const auto [glyph, is_new] =
        glyphs_.try_emplace(static_cast<std::uint64_t>(fill.face) << 32 | fill.character);
    if (is_new) {
        const Image cell = typefaces_.draw(fill.face, fill.character);
        glyph->second = atlas_.add(cell, cell.bounds());
    }
    return glyph->second;
}

bool Pictures::load_ahead(std::chrono::microseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (; !waiting_.empty() && std::chrono::steady_clock::now() < deadline; waiting_.pop_back())
        frames_of(*waiting_.back());
    return !waiting_.empty();
}

const std::vector<AtlasPicture>& Pictures::frames_of(const SpriteInfo& sprite) {
    std::vector<AtlasPicture>& frames = sprite_frames_[sprite.index];
    if (!frames.empty()) return frames;
    const Image strip = read_strip(data_folder_, sprite);
    for (int frame = 0; frame < sprite.frames; ++frame)
        frames.push_back(strip.pixels.empty() ? AtlasPicture{} : atlas_.add(strip, frame_box(sprite, frame)));
    return frames;
}

} // namespace ossuvel
