#pragma once

// The fate cards that act on a verdict. Each does nothing unless it is in force.

#include "state/destination.h"

namespace ossuvel {

// A card's ghost that follows a judged client to the door.
class CardGhost {
public:
    virtual ~CardGhost() = default;
    // False if it has set off already.
    virtual bool head_for(Destination door) = 0;
};

void cards_before_verdict(Destination door);
void cards_after_right_verdict(Destination door);
void cards_after_wrong_verdict(Destination door);

} // namespace ossuvel
