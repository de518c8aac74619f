/*
 * Runs short effects that count their own time and destroy themselves at the end. Washes change
 * only their alpha, which the shared drawing code turns into a sheet of colour, while shakes add
 * to the view's offset.
 */
#include "shell/screen_effects.h"

#include <algorithm>

#include "engine/registry.h"
#include "shell/prelude.h"

namespace ossuvel {

void register_screen_effects(Registry& registry) {
    registry.add<effect_screenblack, effect_screenwhite, effect_screenwhite2, effect_go_hell,
                 effect_go_heaven, effect_go_purgatory, effect_screenshake, effect_screenshake2>();
}

void fill_screen(Canvas& canvas, Color color, double alpha) {
    constexpr double margin = 200;
    canvas.rectangle(camera().grown(margin), color, alpha);
}

ScreenWash::ScreenWash(Color color, double opacity) {
    tint = color;
    alpha = opacity;
    depth = depths::screen_effect;
}

void ScreenFade::on_update() {
    // At a spd of 2 the step is 0.2 per sixtieth of a second, so the sheet clears in five.
    if (ramp(alpha, 0, 0.1 * spd * sixtieths())) destroy();
}

void ScreenPulse::on_update() {
    constexpr double seconds = 0.5;
    if (ramp(progress_, 1, dt() / seconds)) return destroy();
    // Starting at 90 degrees, the sheet is at its peak at once; halfway, at 135 degrees, it is at
    // about 0.71 of it.
    alpha = peak_ * sin_degrees(std::lerp(first_degrees_, 180.0, progress_));
}

void effect_screenshake::on_update() {
    constexpr double seconds_between_jolts = 0.03;
    if (count_down(seconds_left_)) return destroy();
    if (count_down(until_jolt_)) {
        until_jolt_ = seconds_between_jolts;
        // It dies down in its last second.
        const double reach = seconds_left_ > 1 ? 5 : 2 + seconds_left_;
        const auto jolt = [reach] { return rng().integer(whole(2 * reach)) - reach; };
        offset_ = {jolt(), jolt()};
    }
    // Added in every update, also between jolts, so the view holds the last offset until the next
    // one.
    view().shake += offset_;
}

void effect_screenshake2::on_update() {
    constexpr int life_frames = 30;
    constexpr double degrees_per_frame = 36;
    constexpr Vec2 reach{3, 3};
    if (++frames_ == life_frames) return destroy();
    // Ten updates make one full swing. This counts updates, not seconds.
    view().shake += reach * sin_degrees(frames_ * degrees_per_frame);
}

void MenuFade::update() {
    ramp(blackscreen_alpha_, 0, 0.05);
}

} // namespace ossuvel
