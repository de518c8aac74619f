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
// Hands back to the system what the program has freed and the allocator still holds, such as what reading
// the sprites took, which would otherwise stay the program's for as long as it runs.
void give_back_freed_memory();

} // namespace ossuvel
