#pragma once

#include <cmath>

#include "engine/clock.h"
#include "engine/ramp.h"
#include "state/frame_clock.h"

namespace ossuvel {

// Seconds of game time in this frame.
inline double dt() {
    return frame_clock().dt;
}

// The same in sixtieths of a second: the factor for a speed that follows real time.
inline double sixtieths() {
    return dt() * frames_per_second;
}

// Takes this frame's time off a timer, but not below 0. True once it has run out.
inline bool count_down(double& seconds) {
    return ramp(seconds, 0, dt());
}

// Swings between -1 and 1 with the time since the program started, paused or not.
inline double clock_sine(double milliseconds_per_radian, double phase = 0) {
    return std::sin(run_clock().milliseconds() / milliseconds_per_radian + phase);
}

} // namespace ossuvel
