#pragma once

// What happens to a door that is wronged, by a verdict, a phone answer or a thief.

#include "state/destination.h"

namespace ossuvel {

// The bonus that paid for a mistake.
enum class Shield { none, everyday, catastrophe };

// Spends a shield if one applies. Otherwise the door loses health, and the day its perfect mark.
Shield charge_mistake(Destination door);

void lose_health(Destination door);

// The door's health pop-up, and over hell the falling debris.
void show_blow(Destination door, Shield shield = Shield::none);

// Tints the screen for a moment in the door's colour.
void flash_door(Destination door);

// An elevator without health leaves empty.
void drop_cabin_if_broken(Destination door);

// Brings the repairman and patches the broken elevators up until he gets there. He cannot help the guards.
bool call_repairman();

} // namespace ossuvel
