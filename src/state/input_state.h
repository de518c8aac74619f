#pragma once

#include <optional>
#include <utility>

#include "engine/names.h"
#include "engine/records.h"
#include "state/destination.h"

namespace ossuvel {

// The gamepad as the game sees it, and the verdict that the game presses for the player.
struct InputState {
    bool egamepad = false;   // gamepad mode: pad prompts show in place of help icons
    bool egamepadOK = false; // gamepad mode is allowed, once the title was left with a pad
    Sprite gamepad_sprites;  // the sheet of button glyphs

    // Pressed this frame. Whoever acts on one clears it: see consume().
    bool gpA = false, gpB = false, gpX = false, gpY = false;
    bool gpL = false, gpR = false, gpU = false, gpD = false; // d-pad
    bool gpSLB = false, gpSRB = false;                       // shoulders
    bool gpST = false;                                       // Start

    // Held.
    bool gpLc = false, gpRc = false, gpSLBc = false, gpSRBc = false;

    // A verdict that waits for its door to take it.
    std::optional<Destination> button_key_virtual;
};

inline InputState& input_state() {
    return record<InputState>();
}

// Uses a one-shot flag up: if (consume(input_state().gpA)) ...
inline bool consume(bool& pressed) {
    return std::exchange(pressed, false);
}

} // namespace ossuvel
