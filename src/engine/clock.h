#pragma once

#include <cstdint>

#include "engine/records.h"

namespace ossuvel {

inline constexpr int frames_per_second = 60;
inline constexpr double seconds_per_frame = 1.0 / frames_per_second;

// Time as the platform hands it in, counting the frame that is running.
struct RunClock {
    std::int64_t frames = 0;
    double frame_seconds = seconds_per_frame; // the length of the last frame; 0 after a stall
    double seconds = 0;                       // since the start

    double milliseconds() const { return seconds * 1000; }
};

inline const RunClock& run_clock() {
    return record<RunClock>();
}

} // namespace ossuvel
