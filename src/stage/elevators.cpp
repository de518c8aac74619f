/*
 * Runs the two elevators beside the desk. A departure hands the visible cabin over to a separate
 * Cabin and moves the elevator itself out of sight, from where it glides back as the next cabin
 * and jolts to a stop. The flag go marks that whole absence, and the door's health sets both the
 * pace and the damage shown. The two doors share this cycle and differ in direction, pictures and
 * the tackle that runs meanwhile.
 */
#include "stage/elevators.h"

#include "clients/bubbles.h"
#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "shell/prelude.h"
#include "stage/cabins.h"
#include "stage/layout.h"
#include "state/fate_cards.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr double way_back = 1000;
constexpr double slowdown = 0.33;
constexpr double bounce_height = 10;
constexpr int bounce_frames = 15;

constexpr int shaft_segments = 13;
constexpr double segment_length = 108;
constexpr double shaft_foot = 664; // below the resting cabin, deep in the lava
constexpr double counterweight_height = 250;

constexpr Sprite rope = "s_elevator_tross"_sprite;
constexpr Sprite rails = "s_elevator_napravlenie"_sprite;
constexpr Sprite counterweight = "s_elevator_protivoves"_sprite;

struct Shaft {
    Sprite cabin;
    Sound departure;
    double travel; // 1 down, -1 up
    double side;   // -1 left of the desk, 1 right
};

constexpr Shaft shaft_of(Destination door) {
    return door == Destination::hell
               ? Shaft{"s_elevator_hell"_sprite, "sound_elevator_hell"_sound, 1, -1}
               : Shaft{"s_elevator_heaven"_sprite, "sound_elevator_heaven"_sound, -1, 1};
}

int damage_frame(int health) {
    // Full health gives frame 0. A broken door looks the same as one with 1 health left, since
    // there is no frame beyond that.
    return full_health - std::max(health, 1);
}

double return_step(int health) {
    // A broken door's elevator stays away until its health is raised. At health 3 the step is
    // 0.04, so the way back takes 25 frames; with both slowdowns it is 0.0136, or 74 frames.
    if (health == 0) return 0;
    const double pace = 1 - slowdown * active(Card::slow_elevators) - slowdown * active(Penalty::slow_doors);
    return pace * 0.01 * (health + 1);
}

void draw_column(Canvas& canvas, Sprite sprite, int frame, Vec2 lowest) {
    for (int segment = 0; segment < shaft_segments; ++segment)
        canvas.sprite(sprite, lowest - Vec2{0, segment_length * segment}, {.frame = frame});
}

} // namespace

bool Elevator::is_free() const {
    // A rider still walking over already reserves the cabin.
    return !go && !stage_state().rider(door_);
}

void Elevator::leave_once_boarded() {
    DeskOccupant* rider = stage_state().rider(door_).get();
    if (go || !rider || rider->hp > 0) return;
    // The side makes the distance negative on the way in for both doors. A rider at 700 bound for
    // a hell cabin at 636 gives -64, which rises to 0 on arrival.
    if (!reached((rider->position.x - position.x) * shaft_of(door_).side, 0)) return;
    leave(rider);
    // Cleared after leave() has set go, so the elevator does not count as free in between.
    stage_state().rider(door_).reset();
    if (!stage_state().target) call_next_client(); // else the repairman is there, and will ask in his turn
}

void Elevator::leave(DeskOccupant* rider) {
    const Shaft shaft = shaft_of(door_);
    scrSoundPlay(shaft.departure);
    // The cabin has to be created before the position changes below, because it takes over the
    // place, sprite and damage of the one on view.
    Cabin& cabin = create_cabin(door_, position);
    cabin.sprite = sprite;
    cabin.frame = damage_frame(health());
    if (rider) cabin.board(*rider);
    go = true;
    go_yy_ = 0;
    // The next cabin comes from the side opposite to the departure: hell's leaves downwards and
    // returns from 1000 above, heaven's the other way round.
    position.y = start.y - shaft.travel * way_back;
}

int Elevator::health() const {
    return stage_state().health[door_];
}

void Elevator::on_create() {
    sprite = shaft_of(door_).cabin;
    depth = depths::elevator;
}

void Elevator::on_update() {
    if (go) come_back();
    if (door_ == Destination::hell) keep_words_off_the_skull();
    // The phase starts at pi, where the sine is zero, so nothing jolts until come_back sets it to
    // 0. It then runs through half a wave in 15 frames.
    ramp(bounce_, pi, pi / bounce_frames);
    frame = damage_frame(health());
    run_tackle();
}

Rect skull_on_the_roof(Vec2 cabin) {
    constexpr Rect skull{-16 * art_scale, -61 * art_scale, 16 * art_scale, -37 * art_scale};
    return skull.moved(cabin);
}

Rect rope_above_the_roof(Vec2 rest) {
    constexpr double world_top = -1e6;
    // The bottom edge meets the skull's top, so no gap is left between the two areas.
    return {rest.x - 14 * art_scale, world_top, rest.x + 3 * art_scale, skull_on_the_roof(rest).top};
}

// What the client at the desk says moves off the skull rather than hide it, and aside from the rope rather
// than be crossed by it.
void Elevator::keep_words_off_the_skull() const {
    for (hero_dialog1& words : each<hero_dialog1>())
        words.keep_off({skull_on_the_roof(position), rope_above_the_roof(start)});
}

void Elevator::come_back() {
    const bool arrived = ramp(go_yy_, 1, return_step(health()));
    // With a quarter of the way done, the cabin is still 750 from its rest.
    position.y = start.y - shaft_of(door_).travel * way_back * (1 - go_yy_);
    if (!arrived) return;
    go = false;
    bounce_ = 0;
}

void Elevator::on_draw(Canvas& canvas) {
    draw_tackle(canvas);
    // The jolt shifts the picture alone; position stays at rest, so riders and words are measured
    // against a steady point.
    const double jolt = shaft_of(door_).travel * bounce_height * std::sin(bounce_);
    canvas.sprite(sprite, position + Vec2{0, jolt}, look());
}

void elevator_hell::run_tackle() {
    if (go && health() > 0) tackle_.run();
}

void elevator_heaven::run_tackle() {
    // The counterweight ignores the slowdowns from cards and penalties, so it may be past before
    // the cabin arrives. At health 0 it still slides by, in 100 frames, though no cabin follows.
    go ? tackle_.run(0.01 * (health() + 1), health() > 0) : tackle_.stand();
}

// The counterweight drops, and is hauled up again with a rattle.
void HellTackle::run() {
    // It drops 100 in 10 frames and rises in 20, with a new random tilt in each rising frame. ramp
    // reports the arrival, which flips the direction.
    if (protivoves_rising_) {
        protivoves_angle_ = rng().integer(-3, 3);
        protivoves_rising_ = !ramp(protivoves_drop_, 0, 5);
    } else {
        protivoves_rising_ = ramp(protivoves_drop_, 100, 10);
    }
}

void HellTackle::draw(Canvas& canvas, Vec2 rest) const {
    draw_hell_shaft(canvas, rest);
    canvas.sprite(counterweight, rest + Vec2{0, protivoves_drop_ - counterweight_height},
                  {.angle = protivoves_angle_});
}

void HeavenTackle::run(double slide_step, bool cabin_coming) {
    const bool slid = ramp(protivoves_slide_, 1, slide_step);
    tross_scroll_ = slid && !cabin_coming ? 0 : wrapped(tross_scroll_ + 8, 112);
}

void HeavenTackle::draw(Canvas& canvas, Vec2 rest) const {
    draw_heaven_shaft(canvas, rest, tross_scroll_);
    for (int above : {0, 1}) {
        // Two counterweights hang 1000 apart. As the slide goes from 0 to 1 the lower one sinks
        // away and the upper one reaches its place, so resetting the slide to 0 shows no jump.
        const double slide = way_back * (protivoves_slide_ - above);
        canvas.sprite(counterweight, rest + Vec2{0, slide - counterweight_height}, {.frame = 1});
    }
}

Elevator& elevator_to(Destination door) {
    return *Handle(first<Elevator>(door == Destination::hell ? elevator_hell::id : elevator_heaven::id));
}

void draw_hell_shaft(Canvas& canvas, Vec2 rest) {
    draw_column(canvas, rope, 1, rest + Vec2{0, 56});
    draw_column(canvas, rails, 0, rest + Vec2{0, shaft_foot});
    canvas.sprite("s_elevator_tross2"_sprite, rest + Vec2{0, 168});
}

void draw_heaven_shaft(Canvas& canvas, Vec2 rest, double scroll) {
    // The scroll is added here and subtracted below, so rope and rails run in opposite directions.
    draw_column(canvas, rope, 0, rest + Vec2{0, shaft_foot + scroll});
    draw_column(canvas, rails, 1, rest + Vec2{0, shaft_foot - scroll});
}

} // namespace ossuvel
