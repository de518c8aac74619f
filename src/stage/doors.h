#pragma once

// What happens to a door that is wronged, by a verdict, a phone answer or a thief.

#include "state/destination.h"

namespace ossuvel {

enum class Mistake { charged, forgiven };

// The shield forgives a mistake until the stage's catastrophe has begun, and after that only beside the
// catastrophe's own shield; a forgiven mistake uses it up. Any other costs the door health, and the day
// its perfect mark.
Mistake charge_mistake(Destination door);

void lose_health(Destination door);

// The door's health pop-up, and over hell the falling debris.
void show_blow(Destination door, Mistake mistake = Mistake::charged);

// Tints the screen for a moment in the door's colour.
void flash_door(Destination door);

// An elevator without health leaves empty.
void drop_cabin_if_broken(Destination door);

// Brings the repairman and patches the broken elevators up until he gets there. He cannot help the guards.
bool call_repairman();

} // namespace ossuvel
