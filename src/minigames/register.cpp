/*
 * Gathers the registration of the crate, the lockpick room, the bureaucrat and the hell stage into
 * one call on the registry passed in.
 */
#include "minigames/register.h"

#include "engine/registry.h"
#include "minigames/bureaucrat.h"
#include "minigames/crate.h"
#include "minigames/hell_beings.h"
#include "minigames/hell_monsters.h"
#include "minigames/hell_stage.h"
#include "minigames/lockpick.h"

namespace ossuvel {

void register_minigames(Registry& registry) {
    register_crate(registry);
    register_lockpick(registry);

    registry.add<hero_burocrat>();
    register_hell_stage(registry);
    register_hell_monsters(registry);
    register_hell_scenery(registry);
    // The base has its kind registered by itself, and the four client types below are then added
    // with that kind as argument.
    registry.add_kind(hellstage_client::id);
    registry.add<hellstage_client_sin, hellstage_client_sin_starter, hellstage_client_fine,
                 hellstage_client_withsin>(hellstage_client::id);
}

} // namespace ossuvel
