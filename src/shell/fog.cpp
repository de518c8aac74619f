/*
 * A puff waits out its delay, then becomes visible and animates, while FogFade holds a figure's
 * opacity until that puff is thick.
 */
#include "shell/fog.h"

#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr double delay_step = 0.2; // seconds
constexpr double thick_frame = 4;
constexpr double slow_pace = 0.15;
constexpr double quick_pace = 0.25;
constexpr double fade_per_frame = 0.1;

} // namespace

bool magicfog::is_thick() const {
    return reached(frame, thick_frame);
}

void magicfog::on_create() {
    sprite = rng().pick({"s_magicfog1"_sprite, "s_magicfog2"_sprite});
    depth = depths::fog;
    alpha = 0;
    // The delay is 0 with neither in force, 0.2 with one and 0.4 with both.
    dt_timer0 = delay_step * (active(Penalty::slow_fog) + active(Card::slow_fog));
}

void magicfog::on_update() {
    // A delay of 0 still passes through here and plays the sound; an empty timer skips it.
    if (dt_timer0 && count_down(*dt_timer0)) {
        if (dt_fogsound) scrSoundPlay("sound_fog"_sound);
        dt_timer0.reset();
    }
    if (!dt_timer0) {
        alpha = 1;
        frame_speed = pace() * sixtieths();
    }
    if (parent) position = parent->position + to_feet;
}

// It lingers while it is at its fullest.
double magicfog::pace() const {
    // Slow from frame 3 until frame 5.
    return reached(frame, thick_frame - 1) && !reached(frame, thick_frame + 1) ? slow_pace : quick_pace;
}

void magicfog_stealer::on_create() {
    // Must come first, as it picks a sprite and a delay that the next lines replace.
    magicfog::on_create();
    sprite = "s_magicfog3"_sprite;
    start_now();
}

double magicfog_stealer::pace() const {
    return slow_pace;
}

magicfog& FogFade::puff(Kind kind, Vec2 origin) {
    myfog = dynamic_cast<magicfog*>(create(kind, origin + to_feet));
    return *myfog;
}

bool FogFade::fade(double& alpha, double goal) const {
    // A step of 0 holds the opacity still while waiting.
    return ramp(alpha, goal, waiting() ? 0 : fade_per_frame);
}

} // namespace ossuvel
