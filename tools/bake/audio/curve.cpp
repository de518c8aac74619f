/*
 * Turns a few written points into one value per sample. `trace` works out when each stretch begins
 * and ends, and the stepper it is given decides how values move in between. A curve needs at least
 * one point.
 */
#include "bake/audio/curve.h"

#include <algorithm>
#include <cmath>

namespace ossuvel::synth {
namespace {

/// Fills the way from each point to the next with the values that `stepper(from, to, count)` yields.
Signal trace(const Curve& curve, double length, std::size_t samples, auto stepper) {
    const auto& points = curve.points;
    Signal values(samples, static_cast<float>(points.back().value));
    double time = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::size_t begin = to_samples(time);
        // With three untimed points over 1 second, the second lands at 0.5 and the third at 1.
        const double share = (length - time) / static_cast<double>(points.size() - i);
        time = std::max(time, points[i].seconds.value_or(time + share));
        const std::size_t end = to_samples(time);
        // A stretch of no samples is a jump, and its count of 0 must not reach the stepper's
        // division.
        if (end == begin) continue;
        auto next = stepper(points[i - 1].value, points[i].value, static_cast<double>(end - begin));
        for (std::size_t at = begin; at < std::min(end, samples); ++at)
            values[at] = static_cast<float>(next());
    }
    return values;
}

} // namespace

Signal Curve::lines(double length, std::size_t samples) const {
    return trace(*this, length, samples, [](double value, double to, double count) {
        return [value, step = (to - value) / count]() mutable { return value += step; };
    });
}

Signal Curve::glides(double length, std::size_t samples) const {
    return trace(*this, length, samples, [](double value, double to, double count) {
        // From 800 to 200 in two samples the ratio is 0.5, giving 400, then 200. Values must not
        // be zero or change sign.
        return [value, step = std::pow(to / value, 1 / count)]() mutable { return value *= step; };
    });
}

Signal Frequency::track(double length, const Signal& pitch) const {
    Signal hertz = curve.glides(length, pitch.size());
    if (relative) std::ranges::transform(hertz, pitch, hertz.begin(), std::multiplies{});
    return hertz;
}

} // namespace ossuvel::synth
