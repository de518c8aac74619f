#pragma once

#include "shell/caption.h"

namespace ossuvel {

class Registry;

// A line of the shop: the name, the description under it, and the button, whose label ends where the price
// begins while there is one.
inline constexpr TextGrid shop_name_grid = grids::small;
TextGrid shop_description_grid();
inline constexpr int shop_description_lines = 3;
inline constexpr TextGrid shop_label_grid = grids::large.wrapped_at(15);
inline constexpr double shop_price_left = 572;

// Adds `stagebonusroom`, where bonuses are bought and penalties paid off.
void register_shop(Registry& registry);

} // namespace ossuvel
