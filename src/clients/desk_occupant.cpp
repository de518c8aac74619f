/*
 * Moves an occupant from the desk to the door it was sent to. send_to records the verdict, and
 * from then on the derived class calls walk_to_cabin and scrPeopleGoesPurgatory in each update;
 * each acts only on its own doors. The way down is driven by purgatory_status, which the drawing
 * methods read as well to show the guards and the dark. Movement, drawing and the freeing of the
 * desk thus all hang on that one number.
 */
#include "clients/desk_occupant.h"

#include "clients/bubbles.h"
#include "clients/desk.h"
#include "clients/spy_agents.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

// The marks along purgatory_status.
constexpr double arrested = 1;
constexpr double guards_seen = 1.3;
constexpr double led_away = 2;
constexpr double sinking = 3;
constexpr double darkening = 4;
constexpr double sunk = 5;

constexpr double sinking_speed = 3;
constexpr double slowdown = 0.33; // of the guards, by the card and by the penalty

constexpr Sprite convoy = "s_convoy"_sprite;
constexpr Rect trapdoor_shaft{-80, 20, 100, 300}; // from the origin of the plate's back

// Healthy guards are quick ones.
double guards_speed() {
    // With the card and the penalty both active the pace is 1 - 0.33 - 0.33 = 0.34, so a health of
    // 3 gives 0.34 * 5 = 1.7 a second. The added 2 keeps the guards moving at zero health.
    const double pace = 1 - slowdown * active(Card::slow_trapdoor) - slowdown * active(Penalty::slow_doors);
    return pace * (stage_state().purgatoryhealth() + 2);
}

Trapdoor* trapdoor() {
    return first<Trapdoor>("main_plate"_kind);
}

} // namespace

void DeskOccupant::take_desk() {
    stage_state().target = *this;
}

bool DeskOccupant::is_at_desk() const {
    return stage_state().target.is(this);
}

void DeskOccupant::protest(Destination door) {
    RefusalBubble::raise(*this, door);
}

void DeskOccupant::send_to(Destination door) {
    // Zero hp stops can_be_judged from allowing a second verdict, and scrPeopleGoesPurgatory waits
    // for it before it starts.
    hp = 0;
    p_wherego = door;
}

DeskOccupant::Gait DeskOccupant::gait() const {
    // A factor of 0.5 turns 5 shares a second into 2.5, so the walk takes 0.4 seconds instead of
    // 0.2.
    const double slowed = active(Card::slow_walk) ? fate_cards().slow_walk.factor : 0;
    return {usual_gait.speed * (1 - slowed), usual_gait.lean};
}

bool DeskOccupant::walking() const {
    if (!p_wherego || p_wherego == Destination::purgatory) return false;
    const Instance* cabin = elevator_of(*p_wherego);
    if (!cabin) return false;
    // Hell is reached by moving left and heaven by moving right, so the walk is over once x meets
    // the cabin's.
    return p_wherego == Destination::hell ? position.x > cabin->position.x : position.x < cabin->position.x;
}

void DeskOccupant::walk_to_cabin() {
    if (!walking()) return;
    const auto [speed, lean] = gait();
    ramp(walked_, 1, speed * dt());
    angle = p_wherego == Destination::hell ? lean : -lean;
    // Interpolating from the start makes the walk last equally long over any distance. At a share
    // of 1 it lands exactly on the cabin's x, which turns walking() false.
    position.x = std::lerp(start.x, elevator_of(*p_wherego)->position.x, walked_);
}

void DeskOccupant::scrPeopleGoesPurgatory() {
    if (hp != 0 || p_wherego != Destination::purgatory) return;
    // The status leaves 0 here, so the arrest and its fog happen once.
    if (!led_off()) {
        purgatory_status = arrested;
        raise_twin_fog();
    }
    // step_onto_trapdoor lifts the status from 2 to 3, so sinking can begin in this same frame.
    // From 3 to 5 at 3 a second takes about two thirds of a second.
    if (!on_trapdoor() && ramp(purgatory_status, led_away, guards_speed() * dt())) step_onto_trapdoor();
    if (on_trapdoor() && ramp(purgatory_status, sunk, sinking_speed * dt())) vanish_below();
}

void DeskOccupant::step_onto_trapdoor() {
    scrSoundPlay("sound_purgatory_arrive"_sound);
    purgatory_status = sinking;
    release_agent(*this);
    // The desk is freed as the sinking starts, so the next client need not wait for this one to
    // vanish.
    stage_state().target.reset();
    if (!(in_fate_stage() && repairman_waits())) call_next_client();

    if (const Trapdoor* plate = trapdoor()) {
        depth = plate->depth + 1;
        position = plate->position + place_on_plate();
    }
}

void DeskOccupant::vanish_below() {
    if (Trapdoor* plate = trapdoor()) plate->go = false;
    destroy();
}

void DeskOccupant::raise_twin_fog() const {
    constexpr Vec2 aside{64, 0};
    create<magicfog>(position + to_feet - aside).start_now();
    create<magicfog>(position + to_feet + aside).start_silently();
}

bool DeskOccupant::in_convoy() const {
    // The guards show from 1.3, so the fog raised at 1 is seen without them first. They are gone
    // once the status jumps to 3.
    return purgatory_status >= guards_seen && purgatory_status <= led_away;
}

void DeskOccupant::draw_convoy_back(Canvas& canvas) const {
    if (in_convoy()) canvas.sprite(convoy, position, {.frame = 1, .alpha = alpha});
}

void DeskOccupant::draw_convoy_front(Canvas& canvas) const {
    if (in_convoy()) canvas.sprite(convoy, position);
}

void DeskOccupant::draw_trapdoor_shadow(Canvas& canvas) const {
    // From 4 to 5 the status sets how dark the shaft is: 4.25 gives a quarter, 5 full black.
    if (purgatory_status < darkening) return;
    if (const Instance* back = first("main_plate_back"_kind))
        canvas.rectangle(trapdoor_shaft.moved(back->position), colors::black, purgatory_status - darkening);
}

} // namespace ossuvel
