#pragma once

// The buttons that stand in game select's elevators: the settings and the language.

#include "engine/color.h"

namespace ossuvel {

class Registry;

// Of whatever on game select is neither chosen nor pointed at.
inline constexpr Color unlit_tint{64, 64, 64};

void register_select_buttons(Registry& registry);

} // namespace ossuvel
