/*
 * Registers the stage's kinds and describes the playroom as a list of placements, which
 * register_stage hands over together with the room's id once the kinds have been added.
 */
#include "stage/register.h"

#include "stage/cabins.h"
#include "stage/desk/register.h"
#include "stage/elevators.h"
#include "stage/layout.h"
#include "stage/plate.h"
#include "stage/playroom.h"
#include "stage/popups.h"
#include "stage/scenery/register.h"

namespace ossuvel {
namespace {

// The fixed placements come first and the scenery is appended. opt_playroom gets no position,
// since what it draws is placed by the camera.
std::vector<Placement> playroom_placements() {
    std::vector<Placement> placements{
        {opt_playroom::id, {}},
        {elevator_hell::id, office::hell_elevator},
        {elevator_heaven::id, office::heaven_elevator},
        {"hero_reaper"_kind, office::reaper},
        {"hero_table"_kind, office::table},
        {"hero_table_counter"_kind, office::counter},
    };
    std::ranges::copy(office_scenery(), std::back_inserter(placements));
    return placements;
}

} // namespace

void register_stage(Registry& registry) {
    registry.add<opt_playroom, elevator_hell, elevator_heaven>();
    register_cabins(registry);
    register_desk(registry);
    register_plate(registry);
    register_popups(registry);
    register_scenery(registry);
    registry.add_room(playroom, playroom_placements());
}

} // namespace ossuvel
