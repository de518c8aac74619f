#pragma once

#include "engine/canvas.h"

namespace ossuvel {

// The lamp digits that both mini-games count down on.
class CountdownDisplay {
public:
    explicit CountdownDisplay(double seconds) : last_tick_(seconds) {}

    // True once a second, when the colon blinks.
    bool tick(double seconds_left) {
        if (seconds_left <= 0) colon_shown_ = true;
        if (seconds_left <= 0 || last_tick_ - seconds_left <= 1) return false;
        last_tick_ = seconds_left;
        colon_shown_ = !colon_shown_;
        return true;
    }

    // `at` is the middle of the first of two digits.
    static void draw_pair(Canvas& canvas, int number, Vec2 at, Color tint = colors::white) {
        canvas.sprite(digits, at, {.frame = number / 10 % 10, .tint = tint});
        canvas.sprite(digits, at + Vec2{60, 0}, {.frame = number % 10, .tint = tint});
    }

    void draw_colon(Canvas& canvas, Vec2 at, Color tint = colors::white) const {
        if (colon_shown_) canvas.sprite(digits, at, {.frame = colon_frame, .tint = tint});
    }

private:
    static constexpr Sprite digits = "s_lockpick_num_timer"_sprite;
    static constexpr int colon_frame = 10;

    double last_tick_;
    bool colon_shown_ = true;
};

} // namespace ossuvel
