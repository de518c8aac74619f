/*
 * Drops a cage on its chain, lets the player break it and hauls the wreck away. A hit lowers hp
 * and starts a rattle; when the rattle ends the cage can be hit again or, at zero hp, gives way to
 * penalty_cage_dead, which rises from the same spot and destroys itself. Both movements scale one
 * height by a share that shrinks to zero, and that zero lets the next phase begin.
 */
#include "stage/desk/cage.h"

#include "clients/bubbles.h"

#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double drop_height = 1000;
constexpr double drop_easing = 0.8;
constexpr double lift_easing = 0.95;
constexpr double negligible_share = 0.005;
constexpr Vec2 chain_offset{-4, -180};

constexpr double rattle_seconds = 0.3;
constexpr double jump_seconds = 0.02;
constexpr double first_jump_seconds = 0.05;
constexpr int jump_reach = 8;
constexpr int broken_frame = 1;

bool golden() {
    return in_fate_stage() && active(Card::golden_cages);
}

Sprite cage_sprite() {
    return golden() ? "s_penalty_cage_gold"_sprite : "s_penalty_cage"_sprite;
}

// The chain from the top of the world down to the cage at `cage`.
Rect chain_above(Vec2 cage) {
    constexpr double world_top = -1e6;
    const Vec2 hook = cage + chain_offset;
    return {hook.x - 2 * art_scale, world_top, hook.x + 5 * art_scale, hook.y};
}

// Nothing can move the words of the client under the cage off its chain, so they are shaded where it
// would run through them.
void shade_words_over_the_chain(const Instance& cage) {
    for (hero_dialog1& words : each<hero_dialog1>()) words.shade_over(chain_above(cage.position));
}

void draw_on_chain(Canvas& canvas, const Instance& cage) {
    cage.draw_self(canvas);
    canvas.sprite(golden() ? "s_penalty_cage_chain_gold"_sprite : "s_penalty_cage_chain"_sprite,
                  cage.position + chain_offset);
}

// Snaps small shares to exactly zero, since callers compare with 0 and plain multiplication would
// take very long to get there. At 0.8 a drop runs 1, 0.8, 0.64 and so on; the 24th step would give
// about 0.0047 and returns 0.
double eased(double share, double easing) {
    return share * easing > negligible_share ? share * easing : 0;
}

} // namespace

void DroppingCage::on_create() {
    sprite = cage_sprite();
}

void DroppingCage::on_update() {
    shade_words_over_the_chain(*this);
    fall();
    // A hit may land during the fall, but its rattle waits for the ground. Until that rattle is
    // over shake stays set and further hits are ignored. fall() has to run first, as it rewrites
    // position.y and would undo a jump.
    if (shake && dist == 0) keep_rattling();
    // The rattle may just have broken and destroyed the cage, hence exists().
    if (exists() && !shake) take_hits();
}

void DroppingCage::fall() {
    // The share is exactly 1 only before the first easing, so the sound plays once.
    if (dist == 1) scrSoundPlay("sound_cage_drop"_sound);
    position.y = start.y - drop_height * dist;
    dist = eased(dist, drop_easing);
}

void DroppingCage::keep_rattling() {
    // While dt() is 0 the timer stays at zero, and without the second test the sound would start
    // again at each update.
    if (rattled_for_ == 0 && dt() > 0) scrSoundPlay("sound_cage_hit"_sound);
    if (ramp(rattled_for_, rattle_seconds, dt())) {
        position = start;
        shake = false;
        rattled_for_ = 0;
        next_jump_ = first_jump_seconds;
        if (hp == 0) break_open();
    } else if (count_down(next_jump_)) {
        next_jump_ = jump_seconds;
        // Jumps are measured from start, up to 8 to the left and up, so they never add up to a
        // drift.
        position.x = start.x - rng().integer(jump_reach);
        position.y = start.y - rng().integer(jump_reach);
    }
}

void DroppingCage::take_hits() {
    const bool by_pad = gamepad_mode();
    if (!(by_pad ? pressed(Pad::a) : pointer_pressed() && under_pointer())) return;
    Vec2 at = input().pointer;
    // A pad has no pointer to aim with, so any press counts and a random point near the cage
    // stands in for the place hit.
    if (by_pad) {
        at.x = position.x + rng().integer(-60, 60);
        at.y = position.y + rng().integer(-100, 100);
    }
    on_hit(at);
    hp = std::max(hp - 1, 0);
    rattle();
}

void DroppingCage::break_open() {
    scrSoundPlay("sound_cage_break"_sound);
    create<penalty_cage_dead>(start).depth = depth;
    on_broken();
    destroy();
}

void DroppingCage::on_draw(Canvas& canvas) {
    draw_on_chain(canvas, *this);
}

void penalty_cage::on_hit(Vec2 at) {
    if (!golden()) return;
    if (Instance* skull = create("item_skull_gold"_kind, at)) skull->depth = depth - 1;
}

void penalty_cage_dead::on_create() {
    sprite = cage_sprite();
    frame = broken_frame;
}

void penalty_cage_dead::on_update() {
    shade_words_over_the_chain(*this);
    // The reverse of the drop: a share of 1 is the resting place, 0 is 1000 above it, where the
    // cage is destroyed.
    position.y = start.y - drop_height * (1 - dist_);
    if (dist_ == 0) return destroy();
    dist_ = eased(dist_, lift_easing);
}

void penalty_cage_dead::on_draw(Canvas& canvas) {
    draw_on_chain(canvas, *this);
}

} // namespace ossuvel
