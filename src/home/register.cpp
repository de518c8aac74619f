/*
 * Registers the whole home by calling the register function of each part in turn: navigation,
 * notes and decor first, then the rooms and the leaderboard.
 */
#include "home/register.h"

#include "home/decor.h"
#include "home/home_room.h"
#include "home/notes.h"

namespace ossuvel {

void register_home(Registry& registry) {
    register_home_navigation(registry);
    register_home_notes(registry);
    register_home_decor(registry);
    register_kitchen(registry);
    register_museum(registry);
    register_music_room(registry);
    register_workshop(registry);
    register_hallway(registry);
    register_leaderboard(registry);
}

} // namespace ossuvel
