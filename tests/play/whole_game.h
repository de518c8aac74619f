#pragma once

#include "support/game_test.h"

namespace ossuvel {

inline constexpr int frames_for_a_stage = 100'000;
inline constexpr int fate_days = 10;

// Plays on until the stage of that number begins.
void play_to_stage(TestGame& game, int stage);

// From an empty save folder through the fifty stages and the credits, then, with the slot switched to the
// fate mode at game select, through ten fate days with shopping at home, to the tenth return home.
void play_the_whole_game(TestGame& game);

} // namespace ossuvel
