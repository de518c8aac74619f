#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ossuvel::bake {

using Rgb = std::array<std::uint8_t, 3>;
using Ramp = std::array<Rgb, 4>; // outline, shadow, base, light

// A place on a ramp. Pixels keep their ramp, so that they can be lit and darkened along it later.
struct Colour {
    static constexpr float base_step = 2;

    Ramp ramp{};
    float step = base_step; // may be fractional; goes on to near black at -2 and to white at 5
    float alpha = 0;

    // The base of a ramp made up around one colour, with cool shadows and a warm light.
    static Colour from_rgb(Rgb rgb, float alpha = 1);

    Rgb rgb() const;
    bool visible() const { return alpha > 0; }
    Colour shifted(double steps) const { return {ramp, static_cast<float>(step + steps), alpha}; }
    Colour at_step(double place) const { return {ramp, static_cast<float>(place), alpha}; }
    Colour faded(double opacity) const;
    bool operator==(const Colour&) const = default;
};

// "rrggbb" or "rrggbbaa". Throws std::invalid_argument.
Colour parse_hex_colour(std::string_view digits);
Colour mix(const Colour& from, const Colour& to, double amount);
// `top` painted over `bottom`.
Colour over(const Colour& top, const Colour& bottom);

} // namespace ossuvel::bake
