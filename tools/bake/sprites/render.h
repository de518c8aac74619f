#pragma once

#include <string>
#include <vector>

#include "bake/sprites/plane.h"
#include "bake/sprites/source.h"

namespace ossuvel::bake {

// All in pixels from the origin.
struct Sprite {
    std::vector<Picture> frames;
    Area bounds;
    Area mask;
};

// Throws SourceError.
Sprite render_sprite(const Library& library, const SpriteSource& source);

// The bytes of a PNG file of that part of the picture.
std::string encode_png(const Picture& picture, const Area& area, int scale = 1);

} // namespace ossuvel::bake
