#pragma once

#include "engine/names.h"

namespace ossuvel {

class Registry;

// No room of the game leads here: the editor's own program does.
inline constexpr Room editor_room = "room_constructor"_room;

void register_editor(Registry& registry);

} // namespace ossuvel
