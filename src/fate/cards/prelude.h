#pragma once

// What the source file of any card object needs.

#include "clients/desk.h"
#include "engine/registry.h"
#include "fate/cards/register.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"

namespace ossuvel {

inline double clock_cosine(double milliseconds_per_radian) {
    return clock_sine(milliseconds_per_radian, pi / 2);
}

inline bool day_is_running() {
    return !frame_clock().paused() && !stage_state().stage_end;
}

} // namespace ossuvel
