#pragma once

#include <algorithm>

#include "engine/clock.h"

namespace ossuvel {

// Keeps frames at sixty a second whatever the display does. Times are seconds on any steady clock.
class FramePacer {
public:
    static constexpr double stall_seconds = 0.25;

    struct Pace {
        double wait;          // before the next frame begins
        double frame_seconds; // what the game is to count for it
    };

    explicit FramePacer(double now) : due_(now) {}

    // Called when a frame is done. A little lateness is made up for by the next frames, and the game never
    // hears of it. More counts as a long frame, and a stall counts as no time at all.
    Pace after_frame(double now) {
        due_ += seconds_per_frame;
        const double late = now - due_;
        if (late < seconds_per_frame) return {std::max(-late, 0.0), seconds_per_frame};
        due_ = now;
        const double length = seconds_per_frame + late;
        return {0, length > stall_seconds ? 0 : length};
    }

private:
    double due_;
};

} // namespace ossuvel
