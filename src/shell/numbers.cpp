/*
 * Turns figures into text and moves a shown figure towards its amount, keeping no state between
 * calls.
 */
#include "shell/numbers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/ramp.h"

namespace ossuvel {

std::string number_text(double number) {
    const long nearest = std::lround(number);
    // A value within ramp_tolerance of a whole number counts as whole, so a tiny rounding error
    // adds no decimals.
    const bool is_whole = std::abs(number - static_cast<double>(nearest)) <= ramp_tolerance;
    return is_whole ? std::to_string(nearest) : fmt::format("{:.2f}", number);
}

std::string signed_text(int number) {
    return fmt::format("{:+}", number);
}

std::string right_aligned(const std::string& figure, int cells) {
    return fmt::format("{:>{}}", figure, cells);
}

double counted_towards(double shown, double amount) {
    constexpr double least_step = 5;
    // A gap of 200 moves by 20, a gap of 30 by 5 rather than 3.
    ramp(shown, amount, std::max(std::abs(amount - shown) / 10, least_step));
    return shown;
}

} // namespace ossuvel
