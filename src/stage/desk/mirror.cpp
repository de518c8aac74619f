/*
 * Raises the mirror penalty's flag on creation and from then on only animates. Each update moves
 * the phases of the glints and the glow and lets both arrows wait or jab; drawing turns those
 * phases into alphas and offsets.
 */
#include "stage/desk/mirror.h"

#include "shell/prelude.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

enum Layer { glass, glow, rim, first_glint, second_glint, hell_arrow, heaven_arrow };

constexpr Vec2 mirror_place{888, 1114};
constexpr double glint_step = 1.5; // degrees a frame
constexpr double glow_step = 0.75;
constexpr double jab_step = 12;
constexpr double jab_reach = 10;
constexpr double least_wait = 4; // seconds
constexpr double most_extra_wait = 3;

} // namespace

// The phase moves only once `waited` has reached 4 seconds. After a jab the count restarts between
// -3 and 0, so the next rest lasts 4 to 7 seconds.
void penalty_mirror::Arrow::update() {
    waited += dt();
    if (!reached(waited, least_wait) || !ramp(phase, sweep, jab_step)) return;
    waited = -rng().real(most_extra_wait);
    phase = 0;
}

// A sweep of 180 degrees goes 10 pixels out and back in 15 frames; one of 540 takes 45 and also
// passes the resting point to the other side.
double penalty_mirror::Arrow::reach() const {
    return jab_reach * sin_degrees(phase);
}

void penalty_mirror::on_create() {
    stagebonus().penaltyact[Penalty::mirror] = true;
    position = mirror_place;
    sprite = "s_penalty_mirror"_sprite;
    depth = depths::desk - 2;
    glint_phase_ = rng().real(180);
    hell_arrow_.waited = -rng().real(most_extra_wait);
}

void penalty_mirror::on_update() {
    glint_phase_ += glint_step;
    glow_phase_ += glow_step;
    hell_arrow_.update();
    heaven_arrow_.update();
}

void penalty_mirror::on_draw(Canvas& canvas) {
    canvas.sprite(sprite, position, {.frame = glow, .alpha = std::max(0.6, 0.8 + sin_degrees(glow_phase_))});
    canvas.sprite(sprite, position, {.frame = glass});
    canvas.sprite(sprite, position, {.frame = first_glint, .alpha = sin_degrees(glint_phase_)});
    canvas.sprite(sprite, position, {.frame = second_glint, .alpha = cos_degrees(glint_phase_)});
    canvas.sprite(sprite, position, {.frame = rim});
    canvas.sprite(sprite, position + polar(hell_arrow_.reach(), 45), {.frame = hell_arrow});
    canvas.sprite(sprite, position + polar(heaven_arrow_.reach(), 225), {.frame = heaven_arrow});
}

} // namespace ossuvel
