#pragma once

// The two ceremonies that may play over a results page. Whichever comes last ends the pause.

namespace ossuvel {

class Registry;

// For a Reaper who has just gained a level. The unlocked clients follow by themselves.
void show_promotion();
// Parades the clients that the stage has added to the game. If it added none, the pause ends at once.
void show_unlocked_clients();

void register_overlays(Registry& registry);

} // namespace ossuvel
