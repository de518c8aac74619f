#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/font.h"
#include "engine/geometry.h"

namespace ossuvel {

struct SpriteInfo;

// Room points in the order top left, top right, bottom right, bottom left of the picture they carry.
using Corners = std::array<Vec2, 4>;

struct SolidFill {};

struct SpriteFill {
    const SpriteInfo* sprite;
    int frame;
    Rect part; // of the frame, in its pixels
};

// The glyph's whole cell is stretched over the quad.
struct GlyphFill {
    Typeface face;
    char32_t character;
};

// Drawn as the triangles 0 1 2 and 0 2 3. The colours multiply the fill.
struct Quad {
    std::variant<SolidFill, SpriteFill, GlyphFill> fill;
    Corners corners;
    Gradient colors;
    double alpha; // above 0, at most 1
};

enum class Shader { none, sh_blackwhite, sh_blackwhite2, saturation };

// Holds for the quads that follow. Each frame begins without a shader.
struct ShaderChange {
    Shader shader;
    double amount; // of saturation: 0 is grey, 1 unchanged
};

// One frame's picture, back to front.
using DrawList = std::vector<std::variant<Quad, ShaderChange>>;

} // namespace ossuvel
