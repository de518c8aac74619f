#pragma once

#include <functional>

#include "engine/names.h"

namespace ossuvel {

Room current_room();

// Changes the room at the end of this frame. The last call wins.
void go_to_room(Room room);

// The same, but only if go_to_room() is not called in this frame. If it comes to that, `on_leaving` runs
// first, while the old room is still current.
void request_room(Room room, std::function<void()> on_leaving);

// A room that is left while it is persistent is frozen whole, and resumes when it is entered again.
// Taking the mark off a frozen room discards it.
void set_room_persistent(Room room, bool persistent);
bool is_room_persistent(Room room);

} // namespace ossuvel
