#pragma once

#include "engine/geometry.h"
#include "shell/controls.h"
#include "state/destination.h"

namespace ossuvel {

// Where a press chooses an elevator. Purgatory is chosen on the plate.
inline constexpr Rect hell_press_zone{500, 0, 750, 1200};
inline constexpr Rect heaven_press_zone{1250, 0, 1500, 1200};

constexpr Pad pad_button_for(Destination door) {
    return PerDestination<Pad>{Pad::left, Pad::right, Pad::down}[door];
}

// Whose controls send to this door: the mirror swaps left and right.
Destination controls_for(Destination door);

// Judges whoever is at the desk if the player, or the game for the player, has chosen a door.
void take_verdicts(bool& manualpress);

} // namespace ossuvel
