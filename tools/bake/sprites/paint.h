#pragma once

#include <optional>
#include <span>

#include "bake/sprites/plane.h"

// Ways to colour a stencil. The light always comes from the upper right.
namespace ossuvel::bake {

struct Shading {
    Colour colour;
    bool outlined = true;
    bool round = false;      // lit as an inflated body rather than a bevelled plate
    bool grainy = false;     // dithers between the tones of a round shape
    std::optional<int> band; // the shadow's width; by default it suits the shape's size
    int light = 1;           // the highlight's width
    std::optional<Colour> edge;
};

struct Gradient {
    std::span<const Colour> stops;
    std::optional<Point> direction; // none: from the centre outwards
    int steps = 1;                  // bands between two stops
};

Picture flat(const Stencil& shape, const Colour& colour);
Picture shaded(const Stencil& shape, const Shading& shading);
Picture graded(const Stencil& shape, const Gradient& gradient);

void paint_over(Picture& canvas, const Picture& paint, int right = 0, int down = 0);
void paint_under(Picture& canvas, const Picture& paint, int right = 0, int down = 0);
// Moves the pixels along their own ramps.
void relight(Picture& canvas, const Stencil& shape, double steps);
// Darkens what lies just below and left of a shape that is about to be painted.
void cast_shadow(Picture& canvas, const Stencil& shape, int length);
void add_outline(Picture& picture, const Colour& colour);

} // namespace ossuvel::bake
