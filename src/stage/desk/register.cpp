/*
 * Adds the instance classes of the desk to the registry: the briefing and the furniture, the calls
 * and the penalties. The stealers are added by their own function, so a new stealer belongs there
 * and not in these lists.
 */
#include "stage/desk/register.h"

#include "engine/registry.h"
#include "stage/desk/briefing.h"
#include "stage/desk/cage.h"
#include "stage/desk/calls.h"
#include "stage/desk/counter.h"
#include "stage/desk/mirror.h"
#include "stage/desk/reaper.h"
#include "stage/desk/stealer.h"
#include "stage/desk/table.h"

namespace ossuvel {

void register_desk(Registry& registry) {
    registry.add<startlevel_death, opt_dialog1>();
    registry.add<hero_reaper, hero_reaper_rest_glasses, hero_table, hero_table_counter>();
    registry.add<reaper_phone, reaper_phone_first, pranker_phone>();
    registry.add<penalty_cage, penalty_cage_dead, penalty_mirror>();
    register_stealers(registry);
}

} // namespace ossuvel
