#pragma once

#include "engine/geometry.h"

namespace ossuvel {

class Registry;

// The press zones of the calendar, in the room. A step is -1 for the week before and 1 for the week after.
Rect week_arrow_zone(int step);
Rect day_zone(int day);

// A day is open to play once it is unlocked; a theme day also wants a B or better on the rest of its week.
bool can_be_played(int stage);

// Adds `stageselectroom`, where the player picks the day to play.
void register_calendar_room(Registry& registry);

} // namespace ossuvel
