#pragma once

namespace ossuvel {

// Ends the stage if a door is broken beyond rescue, the time is up or the player has surrendered.
void watch_end_conditions();

} // namespace ossuvel
