#pragma once

#include "engine/random.h"

namespace ossuvel {

// Settles everything that the current stage starts from, and leaves it paused for its briefing.
void set_up_stage();

int spy_agent_count(int stage, Random& random);

// In percent, under the bonuses and cards in force. `rival_reputation` is that of the three rivals together.
double catastrophe_chance(int stage, bool met_a_catastrophe, int rival_reputation);

} // namespace ossuvel
