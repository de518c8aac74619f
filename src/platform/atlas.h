#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gl.h"
#include "platform/image.h"

namespace ossuvel {

// A picture in the atlas. Only its visible part is kept, which saves both memory and fill rate.
struct AtlasPicture {
    GLuint texture = 0;
    int page_size = 1;
    int page_x = 0, page_y = 0; // where the visible part lies on its page
    int width = 0, height = 0;  // of the whole picture
    PixelBox visible;           // the visible part within it
    bool opaque = false;        // whether every texel of the visible part is
    // Of a large picture: the same, cut up so as to leave out its holes.
    std::vector<Piece> pieces;
};

// The number of a colour on the palette, which is what a page stores of each texel.
using ColorNumber = std::uint16_t;

// Every colour that the pictures use, on a texture of its own. The art has a few tens of thousands, so a
// page stores two bytes a texel, the colour's number, where it would otherwise need four.
// Colours may be numbered on any thread; the texture is OpenGL's, and so the rendering thread's.
class Palette {
public:
    static constexpr int side = 256;         // the palette is a square texture, a row for each high byte
    static constexpr int size = side * side; // colours; the first is wholly transparent

    Palette();

    // The number of each pixel's colour, multiplied by its alpha. A colour is numbered the first time it
    // comes. One more than the palette holds comes out transparent, and is logged once.
    std::vector<ColorNumber> numbers_of(const std::vector<Rgba>& pixels);
    // Puts the colours numbered since the last call onto the texture.
    void upload();

    GLuint texture() const { return texture_.name(); }

private:
    GlTexture texture_;
    std::mutex mutex_;
    std::vector<Rgba> colors_;
    std::unordered_map<std::uint32_t, ColorNumber> numbers_;
    std::size_t uploaded_ = 0;
    bool overflowed_ = false;
};

// A picture made ready for the atlas, which any thread may do.
struct PreparedPicture {
    int width = 0, height = 0;
    PixelBox visible;
    bool opaque = false;
    std::vector<Piece> pieces;
    PixelBox block;                  // its size: the visible part and a border
    std::vector<ColorNumber> colors; // of the block, by their numbers on the palette
};

// Packs pictures onto a few large textures, row by row, so that most of a frame is drawn in one batch.
// Colours are stored multiplied by their alpha, by their number on the palette.
class Atlas {
public:
    PreparedPicture prepare(const Image& image, PixelBox part);
    AtlasPicture add(const PreparedPicture& picture);
    AtlasPicture add(const Image& image, PixelBox part) { return add(prepare(image, part)); }

    GLuint palette() const { return palette_.texture(); }
    // The page that nearly every picture lies on, which is made when the first picture is added or this is
    // asked for. Making it takes a while, as it is large.
    GLuint first_page();
    // Of the pages and the palette.
    std::size_t texture_bytes() const;

private:
    struct Shelf {
        int y, height, used_width;
    };
    struct Page {
        explicit Page(int side);
        std::optional<PixelBox> reserve(int width, int height);

        GlTexture texture;
        int size;
        int used_height = 0;
        std::vector<Shelf> shelves;
    };

    std::pair<const Page&, PixelBox> reserve(int width, int height);
    Page& add_page(int side_at_least);

    Palette palette_;
    std::vector<Page> pages_;
};

} // namespace ossuvel
