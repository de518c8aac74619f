/*
 * Computes colours in floating point and clamps and rounds each channel to a byte only at the end.
 */
#include "engine/color.h"

#include <algorithm>
#include <cmath>

#include "engine/ramp.h"

namespace ossuvel {
namespace {

std::uint8_t to_channel(double level) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 255.0)));
}

} // namespace

Color from_hsv(double hue, double saturation, double value) {
    const auto channel = [&](double sector_offset) {
        // Red at hue 0 and full saturation and value: sector 5 gives absence 0, so 255. Green (3)
        // and blue (1) give absence 1, so 0.
        const double sector = wrapped(sector_offset + hue * 6 / 255, 6);
        const double absence = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
        return to_channel(value * (1 - absence * saturation / 255));
    };
    return {channel(5), channel(3), channel(1)};
}

Color mix(Color from, Color to, double share) {
    const auto channel = [&](double a, double b) { return to_channel(std::lerp(a, b, share)); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace ossuvel
