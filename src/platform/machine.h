#pragma once

#include <string>

#include "engine/host.h"

namespace ossuvel {

// The system that the game was built for.
System this_system();
// The name that the user logged in with, empty if there is none.
std::string login_name();
// Today, where the player is.
Date local_date();
// How long the machine has slept since it started. Only its changes count.
double machine_seconds_asleep();
// From now on, large blocks go back to the system as soon as they are freed, such as the pixels of a sprite
// while it is read, and so does what lies freed at the end of the heap once it amounts to a megabyte.
// Without, the allocator keeps ever more of what it was once given, as large blocks come and go.
void give_back_memory_as_it_is_freed();
// Hands back to the system what the program has freed and the allocator still holds among what it has not,
// such as what reading the sprites and compiling the shaders leave.
void give_back_freed_memory();

} // namespace ossuvel
