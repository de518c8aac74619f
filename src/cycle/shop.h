#pragma once

#include "shell/caption.h"

namespace ossuvel {

class Registry;

// A line of the shop: the name, the description under it, and the button, whose label stays on its plate,
// short of the price beside it.
inline constexpr TextGrid shop_name_grid = grids::small;
TextGrid shop_description_grid();
inline constexpr int shop_description_lines = 3;
TextGrid shop_label_grid();
inline constexpr double shop_label_inset = 8;   // the label's start, right of the button's place
inline constexpr double shop_plate_width = 488; // from the label's left end to the inner end of its plate
inline constexpr double shop_price_left = 572;

// Adds `stagebonusroom`, where bonuses are bought and penalties paid off.
void register_shop(Registry& registry);

} // namespace ossuvel
