#pragma once

#include <cmath>

namespace ossuvel {

// A sum of reals this close to a limit has reached it: ten steps of 0.1 make 1.
inline constexpr double ramp_tolerance = 1e-9;

// Moves the value by `step` (not negative) towards the limit without passing it. True once it is there.
constexpr bool ramp(double& value, double limit, double step) {
    const double reach = step + ramp_tolerance;
    if (limit - value > reach) {
        value += step;
    } else if (value - limit > reach) {
        value -= step;
    } else {
        value = limit;
    }
    return value == limit;
}

// For sums that have no limit to snap to.
constexpr bool reached(double value, double mark) {
    return value >= mark - ramp_tolerance;
}

// The whole part of a sum of reals, such as a fractional frame.
inline int whole(double value) {
    return static_cast<int>(std::floor(value + ramp_tolerance));
}

// Brings the value into [0, period).
inline double wrapped(double value, double period) {
    return std::fmax(0, value - period * std::floor((value + ramp_tolerance) / period));
}

} // namespace ossuvel
