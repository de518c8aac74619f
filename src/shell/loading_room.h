#pragma once

#include "engine/names.h"

namespace ossuvel {

class Registry;

// The open slot's hub, or the prologue of its mode if that has not been seen yet.
Room room_after_loading();

// Adds `loadingroom`, which opens the slot in save_slot().playersave.
void register_loading_room(Registry& registry);

} // namespace ossuvel
