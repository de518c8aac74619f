#pragma once

#include "engine/instance.h"

namespace ossuvel {

inline constexpr Kind cage_kind = "penalty_cage"_kind;

// Rolls for a cage to drop on the client who has just taken the desk, or else for a stealer to come for them.
void roll_hazards(const Instance& client);

} // namespace ossuvel
