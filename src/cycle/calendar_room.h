#pragma once

#include <array>

#include "engine/geometry.h"
#include "shell/caption.h"

namespace ossuvel {

class Registry;

// The week's headline, and the four lines of the selected day's page, each a line of its own width: the
// clients (or why the day is shut), the skulls (or how to open it, which may run down the page), the best
// time and the best mark.
inline constexpr TextGrid week_grid = grids::large.wrapped_at(15);
inline constexpr TextGrid day_page_grid{26, 34};
inline constexpr std::array day_page_grids{day_page_grid.wrapped_at(16), day_page_grid.wrapped_at(13),
                                           day_page_grid.wrapped_at(15), day_page_grid.wrapped_at(15)};
inline constexpr int day_hint_lines = 4;
inline constexpr double day_page_width = 500; // from the lines' left end to the edge of their panel

// The press zones of the calendar, in the room. A step is -1 for the week before and 1 for the week after.
Rect week_arrow_zone(int step);
Rect day_zone(int day);

// A day is open to play once it is unlocked; a theme day also wants a B or better on the rest of its week.
bool can_be_played(int stage);

// Adds `stageselectroom`, where the player picks the day to play.
void register_calendar_room(Registry& registry);

} // namespace ossuvel
