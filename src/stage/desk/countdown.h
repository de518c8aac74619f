#pragma once

#include <optional>

namespace ossuvel {

// Something with a time limit of its own, which the desk shows on its panel in place of the clock.
class DeskCountdown {
public:
    // Nothing while there is no countdown to show.
    virtual std::optional<double> seconds_left() const = 0;

protected:
    ~DeskCountdown() = default;
};

} // namespace ossuvel
