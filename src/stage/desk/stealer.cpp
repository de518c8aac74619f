/*
 * Lets a stealer carry off the client at the desk. It glides towards the client it found on
 * creation, grabs when close enough and climbs out of the picture, or flies off empty-handed if
 * the client is lost to it. On leaving with a catch it hands the client to a stolen_client and
 * settles the theft, which calls the next client or damages a door first.
 */
#include "stage/desk/stealer.h"

#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "shell/fog.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/doors.h"
#include "stage/popups.h"
#include "stage/tally.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double usual_approach = 6; // seconds
constexpr double fast_approach = 4;
constexpr double grab_reach = 64;
constexpr double bob_height = 20;
constexpr double climb_speed = -20;
constexpr double out_of_sight = 300; // above the camera
constexpr double client_height = 400;
constexpr double swing_step = 180.0 / 32;
constexpr double swing_reach = 5;

// Rows of tr_text_phrases_error.
constexpr int theft_headline_row = 36;
constexpr int theft_explanation_row = 37;

bool is_crushed(const DeskOccupant& client) {
    return active(Card::slab) && client.sprite == "s_fatecard_303_skeleton"_sprite;
}

void wreck_a_door() {
    const Destination door = rng().pick(every<Destination>);
    lose_health(door);
    show_blow(door);
    flash_door(door);
    drop_cabin_if_broken(door);
}

// Without the violent card the next client simply comes. With it a door is hit first, and if one
// no longer stands a repairman is called instead; if none can be called, the stage ends in
// trouble.
void settle_theft() {
    take_back_served();
    if (!active(Card::violent_stealers)) return call_next_client();
    wreck_a_door();
    if (stage_state().all_doors_stand()) return call_next_client();
    if (!stage_state().stage_end && !call_repairman()) end_stage(StageEnd::trouble);
}

} // namespace

// The stealer goes at 300 pixels above the camera, before its catch is out of sight at 400, so
// this helper outlives it and removes the client.
void stolen_client::on_update() {
    if (client && client->position.y > camera().top - client_height) return;
    if (client) client->destroy();
    destroy();
}

void stealer_parent::on_create() {
    parent = desk_occupant();
    depth = depths::client - 2;
}

void stealer_parent::on_update() {
    if (hunting()) hunt();
    if (caught && parent) {
        p_angle_ += swing_step;
        parent->angle = swing_reach * sin_degrees(p_angle_);
    }
    if (position.y <= camera().top - out_of_sight) depart();
}

void stealer_parent::hunt() {
    if (!parent || is_crushed(*parent)) return fly_off();
    // A client that has left its starting column is already on its way, so there is nothing to
    // grab.
    if (parent->position.x != parent->start.x || stage_state().stage_end) {
        fly_off();
        return on_driven_off();
    }
    if (position.x >= parent->start.x - grab_reach && parent->hp != 0) return grab();
    if (!frame_clock().paused()) approach();
}

void stealer_parent::approach() {
    // The fraction grows by dt/6, or dt/4 with the fast card: after 3 seconds of a usual approach
    // the stealer is halfway.
    lerpdist_ += dt() / (active(Card::fast_stealers) ? fast_approach : usual_approach);
    position = {std::lerp(start.x, parent->start.x, lerpdist_), start.y + bob_height * clock_sine(200)};
}

void stealer_parent::fly_off() {
    velocity.y = climb_speed;
}

void stealer_parent::grab() {
    if (in_fate_stage()) bank_spent_overtime();
    show_error(styled(TextStyle::fiery, tr_text_phrases_error(theft_headline_row)),
               tr_text_phrases_error(theft_explanation_row));
    create<magicfog_stealer>(Vec2{position.x, start.y} + to_feet);
    if (parent->is_at_desk()) stage_state().target.reset();
    parent->velocity.y = stealer_speed;
    caught = true;
    fly_off();
}

void stealer_parent::depart() {
    if (caught && parent) {
        on_made_off();
        create<stolen_client>().client = parent;
        // With somebody already at the desk no further client may be called.
        if (!desk_occupant()) settle_theft();
    }
    destroy();
}

} // namespace ossuvel
