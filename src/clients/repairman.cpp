/*
 * Runs the repairman's visit. On arrival he takes the desk, slows the stage clock and picks the
 * door to mend. Once he is fully shown his working time runs down, and repair() then restores the
 * clock and the door's health, announces it and sends him to the cabin as its rider.
 */
#include "clients/repairman.h"

#include "clients/desk.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/stage_state.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr double clock_speed_meanwhile = 0.2;
constexpr int greeting_row = 55;

void announce_repair(Destination door) {
    constexpr double above_middle = 100;
    constexpr int repaired = 0; // the pop-up's notification
    const bool hell = door == Destination::hell;
    create(hell ? effect_go_hell::id : effect_go_heaven::id);

    // The effect is created even without a cabin; only the pop-up needs the cabin's position.
    const Instance* cabin = elevator_of(door);
    if (!cabin) return;
    const Kind popup = hell ? "elevator_hell_dialog"_kind : "elevator_heaven_dialog"_kind;
    destroy_all(popup);
    create(popup, {cabin->position.x, camera().centre().y - above_middle});
    notify_all(popup, repaired);
}

} // namespace

void hero_lifter::on_create() {
    take_desk();
    stage_state().stagetimerK = clock_speed_meanwhile;
    sprite = "s_hero_lifter"_sprite;
    depth = depths::client;
    // If both doors are at 0, heaven is mended first.
    p_where = stage_state().heavenhealth() <= 0 ? Destination::heaven : Destination::hell;
    appear_in_fog();
    say(tr_text_common(greeting_row));
}

void hero_lifter::on_update() {
    fade_in();
    // The countdown is tested last, so the 1.5 seconds start only when he has fully appeared.
    if (fully_shown() && !p_wherego && count_down(dt_timer0_)) repair();
    walk_to_cabin();
}

void hero_lifter::repair() {
    StageState& stage = stage_state();
    stage.stagetimerK = 1;
    stage.health[p_where] = active(Penalty::fragile_doors) ? 1 : full_health;
    scrSoundPlay("sound_send"_sound);
    announce_repair(p_where);

    send_to(p_where);
    stage.rider(p_where) = *this;
    stage.target.reset();
}

} // namespace ossuvel
