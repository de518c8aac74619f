/*
 * Builds four-colour ramps around plain colours, then mixes and layers them. A colour enters
 * through `parse_hex_colour` or `from_rgb`, and `rgb()` turns its place on the ramp back into one
 * plain colour. Mixing keeps the ramps where it can; half-clear paint laid over something visible
 * flattens both and starts a new ramp.
 */
#include "bake/sprites/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ossuvel::bake {
namespace {

constexpr Rgb deepest{8, 5, 14};
constexpr Rgb cool_shadow{30, 14, 48};
constexpr Rgb warm_light{255, 246, 214};
constexpr Rgb brightest{255, 255, 255};

Rgb mix_rgb(Rgb from, Rgb to, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    Rgb mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = static_cast<std::uint8_t>(from[i] + (to[i] - from[i]) * amount + 0.5);
    }
    return mixed;
}

} // namespace

Colour Colour::from_rgb(Rgb rgb, float alpha) {
    // The dark end is `cool_shadow` for a largest channel of 128 or more and slides to `deepest`
    // below that: 64 gives an even mix.
    const Rgb dark = mix_rgb(cool_shadow, deepest, 1 - std::ranges::max(rgb) / 128.0);
    return {{mix_rgb(rgb, dark, 0.72), mix_rgb(rgb, dark, 0.3), rgb, mix_rgb(rgb, warm_light, 0.28)},
            base_step,
            alpha};
}

Rgb Colour::rgb() const {
    if (step <= 0) return mix_rgb(ramp.front(), deepest, -step / 2);
    if (step >= 3) return mix_rgb(ramp.back(), brightest, (step - 3) / 2);
    const auto below = static_cast<std::size_t>(step);
    return mix_rgb(ramp[below], ramp[below + 1], step - static_cast<float>(below));
}

Colour Colour::faded(double opacity) const {
    return {ramp, step, static_cast<float>(alpha * std::clamp(opacity, 0.0, 1.0))};
}

Colour parse_hex_colour(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so an end short of the text
    // means a bad one.
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        throw std::invalid_argument("'" + std::string(digits) + "' is not 6 or 8 hex digits");
    }
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Colour::from_rgb({byte(24), byte(16), byte(8)}, byte(0) / 255.0f);
}

Colour mix(const Colour& from, const Colour& to, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    const auto between = [amount](double a, double b) { return static_cast<float>(std::lerp(a, b, amount)); };
    // A clear side only fades the other, so its unseen colour never tints the result.
    if (!from.visible()) return to.faded(amount);
    if (!to.visible()) return from.faded(1 - amount);
    Colour mixed{{}, between(from.step, to.step), between(from.alpha, to.alpha)};
    // Entries of two ramps can be mixed pair by pair only at a shared step; otherwise the visible
    // colours are mixed.
    if (from.ramp != to.ramp && from.step != to.step) {
        return Colour::from_rgb(mix_rgb(from.rgb(), to.rgb(), amount), mixed.alpha);
    }
    for (std::size_t i = 0; i < mixed.ramp.size(); ++i)
        mixed.ramp[i] = mix_rgb(from.ramp[i], to.ramp[i], amount);
    return mixed;
}

Colour over(const Colour& top, const Colour& bottom) {
    if (top.alpha >= 1 || !bottom.visible()) return top;
    if (!top.visible()) return bottom;
    // Two layers of 0.5 give 0.75, of which the top's share is 0.5 / 0.75, two thirds.
    const float alpha = 1 - (1 - top.alpha) * (1 - bottom.alpha);
    return Colour::from_rgb(mix_rgb(bottom.rgb(), top.rgb(), top.alpha / alpha), alpha);
}

} // namespace ossuvel::bake
