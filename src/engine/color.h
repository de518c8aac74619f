#pragma once

#include <cstdint>

namespace ossuvel {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

// All three on scales of 0 to 255; the hue wraps.
Color from_hsv(double hue, double saturation, double value);
Color mix(Color from, Color to, double share);

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{128, 128, 128};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
} // namespace colors

// A colour at each corner of a box.
struct Gradient {
    Color top_left, top_right, bottom_right, bottom_left;

    constexpr Gradient(Color all = colors::white) : Gradient(all, all) {}
    constexpr Gradient(Color top, Color bottom) : Gradient(top, top, bottom, bottom) {}
    constexpr Gradient(Color top_left, Color top_right, Color bottom_right, Color bottom_left)
        : top_left(top_left), top_right(top_right), bottom_right(bottom_right), bottom_left(bottom_left) {}
};

} // namespace ossuvel
