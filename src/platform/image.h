#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ossuvel {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A rectangle of whole pixels.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

// A picture in memory, top row first.
struct Image {
    Image() = default;
    Image(int columns, int rows, Rgba fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    PixelBox bounds() const { return {0, 0, width, height}; }
    bool operator==(const Image&) const = default;

    int width = 0, height = 0;
    std::vector<Rgba> pixels;
};

std::optional<Image> read_png(const std::filesystem::path& file);
// The contents of a PNG file.
std::string encode_png(const Image& image);

// The given part of a picture, each pixel made `scale` times as wide and high.
Image magnified(const Image& image, PixelBox part, int scale);
// The smallest box around the pixels of `part` that are not wholly transparent.
PixelBox visible_part(const Image& image, PixelBox part);
// Whether every pixel of `part` is wholly opaque.
bool is_opaque(const Image& image, PixelBox part);

// A part of a picture. What lies under an opaque piece need not be blended with it.
struct Piece {
    PixelBox box;
    bool opaque = false;
    bool operator==(const Piece&) const = default;
};
// Pieces that do not overlap and cover those pixels, leaving out the larger transparent areas between them.
// Where the picture turns from wholly opaque to not, a new piece begins.
std::vector<Piece> visible_pieces(const Image& image, PixelBox part);

} // namespace ossuvel
