#pragma once

#include "state/destination.h"

namespace ossuvel {

class DeskOccupant;

// Whether the door can take the occupant right now. A broken door or a refusing client says why not.
bool door_admits(Destination door, DeskOccupant& occupant);

// Sends the occupant through the door, with all that follows from being right or wrong about it.
void pass_verdict(Destination door, DeskOccupant& occupant, bool by_player);

} // namespace ossuvel
