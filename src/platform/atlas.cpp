#include "platform/atlas.h"

#include <algorithm>
#include <bit>

namespace ossuvel {
namespace {

constexpr int usual_page_size = 1024;
// A copy of its edge surrounds each picture, so that sampling never reaches a neighbour.
constexpr int border = 1;
constexpr int large_area = 96 * 96;

Rgba premultiplied(Rgba pixel) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Image bordered(const Image& image, PixelBox part) {
    Image result(part.width + 2 * border, part.height + 2 * border);
    for (int y = 0; y < result.height; ++y) {
        const int row = part.y + std::clamp(y - border, 0, part.height - 1);
        for (int x = 0; x < result.width; ++x)
            result.at(x, y) =
                premultiplied(image.at(part.x + std::clamp(x - border, 0, part.width - 1), row));
    }
    return result;
}

std::vector<PixelBox> pieces_of(const Image& image, PixelBox part, PixelBox visible) {
    if (visible.width * visible.height < large_area) return {};
    std::vector<PixelBox> pieces = visible_pieces(image, visible);
    for (PixelBox& piece : pieces) piece = {piece.x - part.x, piece.y - part.y, piece.width, piece.height};
    return pieces;
}

// A shelf takes pictures that waste no more than a third of its height.
bool suits(int shelf_height, int height) {
    return height <= shelf_height && 3 * height >= 2 * shelf_height;
}

} // namespace

Atlas::Page::Page(int side) : size(side) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

std::optional<PixelBox> Atlas::Page::reserve(int width, int height) {
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return suits(s.height, height) && s.used_width + width <= size; });
    if (shelf == shelves.end()) {
        if (width > size || used_height + height > size) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {used_height, height, 0});
        used_height += height;
    }
    shelf->used_width += width;
    return PixelBox{shelf->used_width - width, shelf->y, width, height};
}

std::pair<const Atlas::Page&, PixelBox> Atlas::reserve(int width, int height) {
    for (Page& page : pages_)
        if (const auto place = page.reserve(width, height)) return {page, *place};
    const auto side = std::bit_ceil(static_cast<unsigned>(std::max({usual_page_size, width, height})));
    Page& page = pages_.emplace_back(static_cast<int>(side));
    return {page, *page.reserve(width, height)};
}

AtlasPicture Atlas::add(const Image& image, PixelBox part) {
    const PixelBox visible = visible_part(image, part);
    if (visible.empty()) return {};
    const Image block = bordered(image, visible);
    const auto [page, place] = reserve(block.width, block.height);
    glBindTexture(GL_TEXTURE_2D, page.texture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.width, place.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.pixels.data());
    return {.texture = page.texture.name(),
            .page_size = page.size,
            .page_x = place.x + border,
            .page_y = place.y + border,
            .width = part.width,
            .height = part.height,
            .visible = {visible.x - part.x, visible.y - part.y, visible.width, visible.height},
            .pieces = pieces_of(image, part, visible)};
}

} // namespace ossuvel
