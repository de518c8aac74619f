#include "platform/atlas.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

namespace ossuvel {
namespace {

// Nearly all the art fits on a first page this large, which lets most of a frame go in one draw call.
// What does not goes onto smaller ones.
constexpr int first_page_size = 4096;
constexpr int later_page_size = 1024;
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

std::vector<Piece> pieces_of(const Image& image, PixelBox part, PixelBox visible) {
    if (visible.width * visible.height < large_area) return {};
    std::vector<Piece> pieces = visible_pieces(image, visible);
    for (Piece& piece : pieces) {
        PixelBox& box = piece.box;
        box = {box.x - part.x, box.y - part.y, box.width, box.height};
    }
    return pieces;
}

// A shelf takes pictures that waste no more than a third of its height.
bool suits(int shelf_height, int height) {
    return height <= shelf_height && 3 * height >= 2 * shelf_height;
}

// Texels are looked up, never filtered.
void fetch_only(GLint max_level = 0) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, max_level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

} // namespace

Palette::Palette() : colors_{Rgba{}}, numbers_{{key_of(Rgba{}), ColorNumber{}}} {
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    fetch_only();
}

// The lock is held only while the picture's own colours are numbered, which are few, as a thread that is
// drawing may be waiting for it.
std::vector<ColorNumber> Palette::numbers_of(const std::vector<Rgba>& pixels) {
    std::unordered_map<std::uint32_t, ColorNumber> own;
    for (const Rgba pixel : pixels) own.try_emplace(key_of(pixel));
    {
        const std::lock_guard lock(mutex_);
        for (auto& [key, number] : own) {
            const auto [entry, is_new] = numbers_.try_emplace(key);
            if (is_new && colors_.size() == size) {
                if (!std::exchange(overflowed_, true))
                    fmt::print(stderr, "ossuvel: the pictures have more than {} colours\n", size);
                numbers_.erase(entry);
                continue;
            }
            if (is_new) {
                entry->second = static_cast<ColorNumber>(colors_.size());
                colors_.push_back({static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key >> 8),
                                   static_cast<std::uint8_t>(key >> 16),
                                   static_cast<std::uint8_t>(key >> 24)});
            }
            number = entry->second;
        }
    }
    std::vector<ColorNumber> numbers(pixels.size());
    std::ranges::transform(pixels, numbers.begin(), [&](Rgba pixel) { return own.at(key_of(pixel)); });
    return numbers;
}

void Palette::upload() {
    const std::lock_guard lock(mutex_);
    if (uploaded_ == colors_.size()) return;
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    while (uploaded_ < colors_.size()) {
        const auto x = static_cast<GLint>(uploaded_ % side), y = static_cast<GLint>(uploaded_ / side);
        const auto count = std::min<GLsizei>(side - x, static_cast<GLsizei>(colors_.size() - uploaded_));
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, count, 1, GL_RGBA, GL_UNSIGNED_BYTE, &colors_[uploaded_]);
        uploaded_ += static_cast<std::size_t>(count);
    }
}

Atlas::Page::Page(int side) : size(side) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R16UI, size, size, 0, GL_RED_INTEGER, GL_UNSIGNED_SHORT, nullptr);
    fetch_only();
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
    Page& page = add_page(std::max(width, height));
    return {page, *page.reserve(width, height)};
}

Atlas::Page& Atlas::add_page(int side_at_least) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    const int usual = std::min(pages_.empty() ? first_page_size : later_page_size, static_cast<int>(most));
    return pages_.emplace_back(
        std::max(usual, static_cast<int>(std::bit_ceil(static_cast<unsigned>(side_at_least)))));
}

GLuint Atlas::first_page() {
    return (pages_.empty() ? add_page(1) : pages_.front()).texture.name();
}

PreparedPicture Atlas::prepare(const Image& image, PixelBox part) {
    PreparedPicture picture{.width = part.width, .height = part.height};
    const PixelBox visible = visible_part(image, part);
    if (visible.empty()) return picture;
    const Image block = bordered(image, visible);
    picture.visible = {visible.x - part.x, visible.y - part.y, visible.width, visible.height};
    picture.opaque = is_opaque(image, visible);
    picture.pieces = pieces_of(image, part, visible);
    picture.block = block.bounds();
    picture.colors = palette_.numbers_of(block.pixels);
    return picture;
}

AtlasPicture Atlas::add(const PreparedPicture& picture) {
    if (picture.visible.empty()) return {};
    palette_.upload();
    const auto [page, place] = reserve(picture.block.width, picture.block.height);
    glBindTexture(GL_TEXTURE_2D, page.texture.name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.width, place.height, GL_RED_INTEGER,
                    GL_UNSIGNED_SHORT, picture.colors.data());
    return {.texture = page.texture.name(),
            .page_size = page.size,
            .page_x = place.x + border,
            .page_y = place.y + border,
            .width = picture.width,
            .height = picture.height,
            .visible = picture.visible,
            .opaque = picture.opaque,
            .pieces = picture.pieces};
}

std::size_t Atlas::texture_bytes() const {
    std::size_t bytes = std::size_t{Palette::size} * sizeof(Rgba);
    for (const Page& page : pages_)
        bytes += static_cast<std::size_t>(page.size) * page.size * sizeof(ColorNumber);
    return bytes;
}

} // namespace ossuvel
