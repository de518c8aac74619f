#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl.h"
#include "platform/image.h"

namespace ossuvel {

// Where a part of a picture lies in the atlas.
struct AtlasTile {
    PixelBox box;                   // within the picture
    GLuint texture = 0;             // a page, whose texels are found by their numbers, not by shares of it
    int page_x = 0, page_y = 0;     // where the box lies on its page
    std::uint32_t palette_base = 0; // where its colours begin on the palette
};

// A picture in the atlas. Only its visible part is kept, which saves both memory and fill rate.
struct AtlasPicture {
    int width = 0, height = 0; // of the whole picture
    PixelBox visible;          // the visible part within it
    bool opaque = false;       // whether every texel of the visible part is
    // Of a large picture: the same, cut up so as to leave out its holes.
    std::vector<Piece> pieces;
    // The visible part, whole, or cut up where it has more colours than two bytes tell apart, into tiles
    // of which none has more.
    std::vector<AtlasTile> tiles;
};

// Every colour that the pictures use, on a texture of its own, 256 to a row. The colours of each picture
// lie there side by side, and a page stores of each texel its colour's place among them: in a byte, where
// the picture has no more than 256, as nearly all have, and else in two. Pictures of the same colours, such
// as the frames of one sprite and most glyphs, share them.
// Colours may be added on any thread; the texture is OpenGL's, and so the rendering thread's.
class Palette {
public:
    static constexpr int width = 256;
    // As many rows as every driver of OpenGL 3.3 allows a texture.
    static constexpr int most_rows = 1024;

    Palette();

    // Where these colours, each a key of its own, sorted, begin on the palette. Colours that no longer fit
    // are nowhere, and logged once.
    std::optional<std::uint32_t> place_of(const std::vector<std::uint32_t>& colors);
    // Puts the colours added since the last call onto the texture.
    void upload();

    GLuint texture() const { return texture_.name(); }
    std::size_t texture_bytes() const { return static_cast<std::size_t>(width) * rows_ * sizeof(Rgba); }

private:
    GlTexture texture_;
    std::mutex mutex_;
    std::vector<Rgba> colors_; // the first wholly transparent, where a picture whose colours are nowhere lies
    std::unordered_map<std::string, std::uint32_t> places_; // of the colours of each run, by their bytes
    std::size_t uploaded_ = 0;
    int rows_ = 0; // of the texture
    bool overflowed_ = false;
};

// A picture made ready for the atlas, which any thread may do.
struct PreparedPicture {
    struct Tile {
        PixelBox box;                   // within the picture
        PixelBox block;                 // its size: the box and a border
        std::uint32_t palette_base = 0; // where its colours begin
        // Of the block, each colour's place from the base: in a byte, or in two where it has more colours.
        std::vector<std::uint8_t> texels;
        std::vector<std::uint16_t> wide_texels;
        std::size_t bytes() const { return texels.size() + 2 * wide_texels.size(); }
    };
    int width = 0, height = 0;
    PixelBox visible;
    bool opaque = false;
    std::vector<Piece> pieces;
    std::vector<Tile> tiles;
};

// Packs pictures onto a few large textures, so that most of a frame is drawn in one batch.
// Colours are stored multiplied by their alpha, on the palette. Pictures of more colours than a byte tells
// apart, such as the rooms' backdrops, lie whole on pages of two bytes a texel, made as large as they need.
class Atlas {
public:
    // The parts of one picture, such as the frames of a sprite, which share their colours where they can.
    std::vector<PreparedPicture> prepare(const Image& image, std::span<const PixelBox> parts);
    PreparedPicture prepare(const Image& image, PixelBox part) {
        return std::move(prepare(image, std::span(&part, 1)).front());
    }
    AtlasPicture add(const PreparedPicture& picture);
    AtlasPicture add(const Image& image, PixelBox part) { return add(prepare(image, part)); }

    GLuint palette() const { return palette_.texture(); }
    // The page that nearly every picture lies on, which is made when the first picture is added or this is
    // asked for. Making it takes a while, as it is large.
    GLuint first_page();
    // The first page of two bytes a texel, once a picture has needed one.
    GLuint first_wide_page() const;
    // Of the pages and the palette.
    std::size_t texture_bytes() const;

private:
    // Of the page's columns, a run whose lowest taken row is the same: what has been placed on the page
    // is seen from below as a skyline of these, and each picture goes where it leaves the least below it.
    struct Step {
        int x, width, top; // the first row that is free under all of the run
    };
    struct Page {
        Page(int width, int height, bool wide);
        std::optional<PixelBox> reserve(int width, int height);

        GlTexture texture;
        int width, height;
        bool wide; // two bytes a texel
        std::vector<Step> skyline;
    };

    std::pair<const Page&, PixelBox> reserve(int width, int height, bool wide);
    Page& add_page(int width_at_least, int height_at_least, bool wide);

    Palette palette_;
    std::vector<Page> pages_;
};

} // namespace ossuvel
