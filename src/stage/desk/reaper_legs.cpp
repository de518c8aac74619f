/*
 * Runs the legs as a small state machine: they stay still for a pause, then either swing twice or
 * cross, hold and uncross, and come to rest again. All ways back go through keep_still().
 */
#include "stage/desk/reaper_legs.h"

#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr Sprite still_legs = "s_hero_reaper_legs"_sprite;
constexpr Sprite crossed_legs = "s_hero_reaper_legs_cross"_sprite;
constexpr std::array fidgets{"s_hero_reaper_legs_swing1"_sprite, "s_hero_reaper_legs_swing2"_sprite,
                             crossed_legs};

constexpr double frame_step = 0.1;
constexpr double last_frame = 3;
constexpr int swings = 2;
constexpr double crossed_seconds = 9.5;

double timed_step() {
    return frame_step * sixtieths();
}

} // namespace

double roll_fidget_pause() {
    return rng().integer(2, 5);
}

void ReaperLegs::update() {
    switch (act_) {
        case Act::still:
            if (count_down(pause_)) start_fidget();
            break;
        case Act::swinging: swing(); break;
        case Act::crossing: cross(); break;
        case Act::uncrossing:
            if (ramp(frame_, 0, timed_step())) keep_still();
            break;
    }
}

// The pause is left alone. While the owner calls this instead of update(), the pause does not run
// down either.
void ReaperLegs::keep_still() {
    act_ = Act::still;
    frame_ = 0;
}

// The new pause is rolled here but counts only while the legs are still, so it separates the end
// of this fidget from the next.
void ReaperLegs::start_fidget() {
    pause_ = roll_fidget_pause();
    sprite_ = rng().pick(fidgets);
    act_ = sprite_ == crossed_legs ? Act::crossing : Act::swinging;
    swings_left_ = swings;
    crossed_seconds_left_ = crossed_seconds;
}

void ReaperLegs::swing() {
    if (!ramp(frame_, last_frame, frame_step)) return;
    frame_ = 0;
    if (--swings_left_ == 0) keep_still();
}

// Crossing takes 3 frames at 0.1 a sixtieth, half a second. The 9.5 seconds start to count only
// when the last frame is reached.
void ReaperLegs::cross() {
    if (!ramp(frame_, last_frame, timed_step())) return;
    if (count_down(crossed_seconds_left_)) act_ = Act::uncrossing;
}

void ReaperLegs::draw(Canvas& canvas, Vec2 desk, double alpha) const {
    canvas.sprite(act_ == Act::still ? still_legs : sprite_, desk, {.frame = frame_, .alpha = alpha});
}

} // namespace ossuvel
