#pragma once

// What the stage does on a fate day only.

#include "state/destination.h"

namespace ossuvel {

// Creates the objects that the cards in force keep in the office all day.
void place_card_props();

// The fridge comes for the day's food once the main time is over, and again whenever it has gone.
void lower_fridge_when_due();

// What a wrong verdict sets off before the door is charged for it.
void note_fate_day_mistake(Destination door);

// Under its card, a wronged door passes a second blow on to another.
void deal_collateral_damage(Destination wronged);

} // namespace ossuvel
