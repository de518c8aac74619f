#pragma once

#include <optional>
#include <vector>

#include "bake/audio/signal.h"

namespace ossuvel::synth {

/// A value that moves while a sound lasts, written `800>200` or `800>200@0.05>150`.
struct Curve {
    struct Point {
        double value = 0;
        std::optional<double> seconds; ///< Points without a time share what time is left evenly.
    };

    std::vector<Point> points;

    /// One value a sample, in straight lines. The last point holds from `length` seconds on.
    Signal lines(double length, std::size_t samples) const;
    /// The same in equal ratios, which is how the ear measures frequency.
    Signal glides(double length, std::size_t samples) const;
};

/// A frequency in hertz, or a multiple (`x2`) of the pitch that is being played.
struct Frequency {
    Curve curve;
    bool relative = false;

    /// Hertz for each sample of `pitch`.
    Signal track(double length, const Signal& pitch) const;
};

} // namespace ossuvel::synth
