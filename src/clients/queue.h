#pragma once

// Filling the stage's queue from the pools, with the calls, visitors and events that take a client's turn.

#include "state/hero_pools.h"

namespace ossuvel {

// The first stage on which a family comes.
int opening_stage(Pool family);

// Adds a queue's worth of entries for the current stage of the base game.
void scrStageListGenerator();
// The same for the fate day, by its cards.
void scrStageListGeneratorDLC();
// Takes out the calls, visitors and events, which the last seconds of a fate day have no time for.
void scrStageListGeneratorDLC_clean();

} // namespace ossuvel
