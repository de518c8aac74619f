#pragma once

#include <optional>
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
    // Of a large picture: the same, cut up so as to leave out its holes.
    std::vector<PixelBox> pieces;
};

// Packs pictures onto a few large textures, row by row, so that most of a frame is drawn in one batch.
// Colours are stored multiplied by their alpha.
class Atlas {
public:
    AtlasPicture add(const Image& image, PixelBox part);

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

    std::vector<Page> pages_;
};

} // namespace ossuvel
