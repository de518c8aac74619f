/*
 * Calls the registration function of each part of the hub in turn, so that a single call with one
 * registry adds its room, scenery, dialogs, horsemen, columns and events.
 */
#include "hub/register.h"

#include "hub/columns.h"
#include "hub/dialogs.h"
#include "hub/events/events.h"
#include "hub/horsemen.h"
#include "hub/hub_room.h"
#include "hub/scenery.h"

namespace ossuvel {

void register_hub(Registry& registry) {
    register_hub_room(registry);
    register_hub_scenery(registry);
    register_hub_dialogs(registry);
    register_horsemen(registry);
    register_columns(registry);
    register_hunger_event(registry);
    register_plague_event(registry);
    register_war_event(registry);
}

} // namespace ossuvel
