#pragma once

#include "engine/registry.h"

namespace ossuvel {

// The room in which every run of the game begins.
inline constexpr Room first_room = "init_room"_room;

inline constexpr Sprite window_icon = "s_window_icon"_sprite;

// Every kind and room of Ossuvel.
const Registry& game_registry();

} // namespace ossuvel
