/*
 * Changes the doors' health and shows what became of them. Charging, showing and dropping the
 * cabin are separate steps over the healths in the stage state, so a caller has to charge a door
 * before the pop-up or the cabin can reflect it.
 */
#include "stage/doors.h"

#include "clients/desk.h"
#include "engine/objects.h"
#include "stage/cabins.h"
#include "stage/elevators.h"
#include "stage/popups.h"
#include "state/onstage.h"
#include "state/stage_state.h"
#include "state/stagebonus.h"

namespace ossuvel {
Mistake charge_mistake(Destination door) {
    const bool before_catastrophe = stage_state().mode_catastrofa == CatastropheMode::none;
    // use_up stands last so that a shield is spent only where it may forgive.
    if ((before_catastrophe || active(Bonus::catastrophe_shield)) && use_up(Bonus::shield))
        return Mistake::forgiven;
    onstage().onstage_markaplus = false;
    lose_health(door);
    if (active(Penalty::fragile_doors)) stage_state().health[door] = 0;
    return Mistake::charged;
}

void lose_health(Destination door) {
    int& health = stage_state().health[door];
    health = std::max(health - 1, 0);
}

void show_blow(Destination door, Mistake mistake) {
    if (door == Destination::hell) throw_hell_debris();
    show_door_health(door, mistake);
}

void flash_door(Destination door) {
    constexpr PerDestination<Kind> flashes{"effect_go_hell"_kind, "effect_go_heaven"_kind,
                                           "effect_go_purgatory"_kind};
    create(flashes[door]);
}

void drop_cabin_if_broken(Destination door) {
    // has_elevator has to be asked first, since elevator_to answers with heaven's elevator for
    // purgatory.
    if (has_elevator(door) && stage_state().health[door] == 0) elevator_to(door).leave();
}

bool call_repairman() {
    StageState& stage = stage_state();
    if (stage.all_doors_stand() || stage.purgatoryhealth() == 0) return false;
    create("hero_lifter"_kind, desk_spot); // first, for he looks at the healths to find his job
    // Raises 0 to 1 and leaves higher healths alone; a door left at 0 would count as broken again
    // at the next check of the end conditions.
    for (Destination door : elevator_doors) stage.health[door] = std::max(stage.health[door], 1);
    return true;
}

} // namespace ossuvel
