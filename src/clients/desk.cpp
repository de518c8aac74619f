/*
 * Lets other code act on the stage through the shared stage state and through notices sent to
 * objects found by kind. A visit to the desk closes with finish_with_desk, which clears the target
 * and passes on to call_next_client. A stage closes through end_stage, which lets only the first
 * caller start the trigger.
 */
#include "clients/desk.h"

#include "clients/hero_parent.h"
#include "clients/repairman.h"
#include "engine/objects.h"
#include "state/input_state.h"
#include "state/stage_state.h"

namespace ossuvel {

DeskOccupant* desk_occupant() {
    return stage_state().target.get();
}

hero_parent* client_at_desk() {
    return stage_state().target.as<hero_parent>();
}

Instance* elevator_of(Destination door) {
    return first(door == Destination::hell ? "elevator_hell"_kind : "elevator_heaven"_kind);
}

void call_next_client() {
    notify_all(in_catastrophe() ? "opt_catast"_kind : "opt_playroom"_kind, playroom_notice::next_client);
}

void finish_with_desk() {
    // The desk is freed before the call, so whoever answers the notice finds no old target.
    stage_state().target.reset();
    stage_state().stagetimerK = 1;
    call_next_client();
}

void press_verdict_for_player(Destination door) {
    input_state().button_key_virtual = door;
    notify_all("opt_playroom"_kind, playroom_notice::automatic_verdict);
}

void pose_reaper(Sprite pose, double frame) {
    Instance* reaper = first("hero_reaper"_kind);
    if (!reaper) return;
    reaper->sprite = pose;
    reaper->frame = frame;
}

void reaper_acts() {
    pose_reaper("s_hero_reaper_action"_sprite);
}

bool end_stage(StageEnd why) {
    // Setting the flag and reading its old value in one step means that a call made while the
    // trigger is starting already gets false.
    if (std::exchange(stage_state().stage_end, true)) return false;
    auto& trigger = dynamic_cast<StageEndTrigger&>(*create("stageend_trigger"_kind));
    trigger.type = why;
    trigger.notify(0);
    return true;
}

bool repairman_waits() {
    // An earlier one may still be riding out of the room.
    for (const hero_lifter& repairman : each<hero_lifter>())
        if (repairman.position.x == repairman.start.x) return true;
    return false;
}

} // namespace ossuvel
