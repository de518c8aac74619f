/*
 * Gathers the scenery's register functions so that one call to register_scenery() runs them all; a
 * new group needs a declaration and a call here.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_lava(Registry& registry);
void register_hell_fire(Registry& registry);
void register_heaven_light(Registry& registry);
void register_other_reapers(Registry& registry);
void register_cavern(Registry& registry);

inline void register_scenery(Registry& registry) {
    register_lava(registry);
    register_hell_fire(registry);
    register_heaven_light(registry);
    register_other_reapers(registry);
    register_cavern(registry);
}

} // namespace ossuvel
