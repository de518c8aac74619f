/*
 * Runs the game on the desktop with the full registry, opening in first_room.
 */
#include "app/game.h"
#include "engine/engine.h"
#include "platform/desktop.h"

int main() {
    using namespace ossuvel;
    return run_on_desktop({.registry = game_registry(),
                           .start = [](Engine& engine) { engine.start(first_room); },
                           .icon = window_icon});
}
