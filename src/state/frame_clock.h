#pragma once

#include "engine/records.h"

namespace ossuvel {

// How firmly the screen is held. A pause stops nothing by itself: each object asks.
enum class Pause {
    running,   // 0: free play
    modal,     // 1: a briefing, sticker or note holds the screen
    exclusive, // 2: one screen owns all input, or the stage is over
};

struct FrameClock {
    double dt = 0; // seconds since the previous frame; 0 while the system has the program paused
    Pause gamepause = Pause::running;

    bool paused() const { return gamepause != Pause::running; }
};

inline FrameClock& frame_clock() {
    return record<FrameClock>();
}

} // namespace ossuvel
