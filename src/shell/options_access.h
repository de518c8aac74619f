#pragma once

// The ways into and out of the options. A stage or a mini-game is frozen meanwhile; any other room starts
// afresh on return. The game's own room changes always win over these.

namespace ossuvel {

// Clicks and opens the options, if the current room may be left for them just now. True if it may.
bool open_options();
// Silently, and only from a room in which a clock is running: for when the window loses the focus.
bool pause_into_options();
// What Esc and the pad's Start do: into the options, or one screen back within them.
void press_escape();

} // namespace ossuvel
