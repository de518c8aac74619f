#pragma once

// The five cards that put a game of their own into the queue. The day's clock stands while one is played.

#include "engine/instance.h"
#include "shell/leftovers.h"

namespace ossuvel {

class Registry;

void register_pinata(Registry& registry);
void register_drifting_target(Registry& registry);
void register_raid(Registry& registry);
void register_spinning_object(Registry& registry);
void register_zombies(Registry& registry);

void stop_day_clock();
// Ten points of Fate's favour, and the achievement of that number.
void win_fates_favour(int achievement);

// The Reaper's shotgun.
bool shotgun_busy();
void fire_shotgun(double first_frame);

// Throws a piece up and aside, turning.
void scatter(FallingPiece& piece, double sideways, double gravity);

} // namespace ossuvel
