#pragma once

#include "engine/rooms.h"
#include "stage/layout.h"
#include "state/frame_clock.h"
#include "state/room_return.h"

namespace ossuvel {

// Freezes the stage and goes to a mini-game.
inline void visit_from_stage(Room minigame) {
    set_room_persistent(playroom, true);
    room_return().optmain_prevroom = playroom;
    go_to_room(minigame);
}

// Drops the mini-game, even if a trip to the options has marked it to be kept, and resumes the stage.
inline void return_to_stage() {
    set_room_persistent(current_room(), false);
    frame_clock().gamepause = Pause::running;
    go_to_room(playroom);
}

} // namespace ossuvel
