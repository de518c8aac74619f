/*
 * Reads and writes pictures as PNG, copies parts of them enlarged, and finds which of their pixels
 * can be seen. Each part is a box in the picture's own pixels, and the caller must keep it inside
 * the picture, as nothing here clips it. visible_pieces builds on the two scans above it:
 * visible_part tells whether a tile shows anything, and is_opaque which kind of piece it belongs
 * to.
 */
#include "platform/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>

#include "platform/text_paths.h"

namespace ossuvel {
namespace {

constexpr int channels = sizeof(Rgba);

} // namespace

std::optional<Image> read_png(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(text_of_path(file).c_str(), &width, &height, nullptr, channels), stbi_image_free);
    if (!bytes) return std::nullopt;
    Image image(width, height);
    // A plain byte copy works because Rgba is four single bytes in the order in which stb gives
    // four channels.
    std::copy_n(bytes.get(), image.pixels.size() * channels, reinterpret_cast<stbi_uc*>(image.pixels.data()));
    return image;
}

std::string encode_png(const Image& image) {
    std::string file;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &file, image.width, image.height, channels, image.pixels.data(),
                           image.width * channels);
    return file;
}

Image magnified(const Image& image, PixelBox part, int scale) {
    Image result(part.width * scale, part.height * scale);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            result.at(x, y) = image.at(part.x + x / scale, part.y + y / scale);
    return result;
}

PixelBox visible_part(const Image& image, PixelBox part) {
    // The edges start inside out, so the first visible pixel sets them all. If there is none, left
    // stays at or beyond right and the result is the empty box.
    int left = part.x + part.width, right = part.x, top = part.y + part.height, bottom = part.y;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return left < right ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

bool is_opaque(const Image& image, PixelBox part) {
    for (int y = part.y; y < part.y + part.height; ++y)
        for (int x = part.x; x < part.x + part.width; ++x)
            if (image.at(x, y).a != 255) return false;
    return true;
}

std::vector<Piece> visible_pieces(const Image& image, PixelBox part) {
    constexpr int tile = 16;
    std::vector<Piece> pieces;
    for (int top = 0; top < part.height; top += tile) {
        bool in_run = false;
        for (int left = 0; left < part.width; left += tile) {
            // The last tile is cut to what remains: a part 40 wide gives tiles of 16, 16 and 8.
            const PixelBox box{part.x + left, part.y + top, std::min(tile, part.width - left),
                               std::min(tile, part.height - top)};
            // A transparent tile or a new row ends the run, so a piece only grows by the tile
            // right beside it.
            const bool was_in_run = std::exchange(in_run, !visible_part(image, box).empty());
            if (!in_run) continue;
            const bool opaque = is_opaque(image, box);
            if (was_in_run && pieces.back().opaque == opaque)
                pieces.back().box.width += box.width;
            else
                pieces.push_back({box, opaque});
        }
    }
    return pieces;
}

} // namespace ossuvel
