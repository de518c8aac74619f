#pragma once

#include "support/game_test.h"

namespace ossuvel {

// Plays a fate day through real input, from wherever the game stands to the results, checking the food,
// the pay and the career that are saved on the way. Returns the clients served.
int play_a_fate_day(TestGame& game);

} // namespace ossuvel
