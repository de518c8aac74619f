/*
 * Sets up the fate day by handing one registry to the register function of each of its parts in
 * turn, from the rooms and panels to the card events. A part with a register function of its own
 * gets its call here.
 */
#include "fate/register.h"

#include "fate/card_select.h"
#include "fate/cards/register.h"
#include "fate/events/card_events.h"
#include "fate/fridge.h"
#include "fate/going_home.h"
#include "fate/quota_panel.h"
#include "fate/results.h"
#include "fate/room/fate_room.h"

namespace ossuvel {

void register_fate(Registry& registry) {
    register_fate_room(registry);
    register_card_select(registry);
    register_quota_panel(registry);
    register_going_home(registry);
    register_fridge(registry);
    register_fate_results(registry);
    register_card_objects(registry);
    register_pinata(registry);
    register_drifting_target(registry);
    register_raid(registry);
    register_spinning_object(registry);
    register_zombies(registry);
}

} // namespace ossuvel
