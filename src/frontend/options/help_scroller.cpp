/*
 * Keeps one distance, from 0 to distmax, and turns each frame's input into changes of it: from the
 * finger's offset on a touch device, from mouse and pad elsewhere. Every change goes through
 * move_to, which clamps, so share stays between 0 and 1. A press sets the state that the updates
 * read, and the late update clears it on release. The distance is loaded on creation but stored
 * only when save is called.
 */
#include "frontend/options/help_scroller.h"

#include <algorithm>

#include "shell/prelude.h"
#include "state/platform_flags.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr Rect track_band{-50, -40, optionshelp_scroller::distmax + 50, 40};
constexpr Vec2 thumb_half_size{28, 32};
constexpr double thumb_slips_at = 150; // from the pointer
constexpr double tap_tolerance = 10;
constexpr double swipe_per_step = 250; // a finger this far from its start moves the thumb a pixel a frame

} // namespace

bool optionshelp_scroller::swiped() const {
    return old_xx_ && std::abs(input().pointer.x - *old_xx_) > tap_tolerance;
}

void optionshelp_scroller::save() const {
    store(saves::scrollerdist, dist_);
}

void optionshelp_scroller::on_create() {
    visible = !platform_flags().isdevice;
    move_to(load(saves::scrollerdist));
}

void optionshelp_scroller::on_press_anywhere() {
    if (platform_flags().isdevice) {
        old_xx_ = input().pointer.x;
    } else {
        thumb_held_ = Rect::around(thumb(), thumb_half_size).contains(input().pointer);
    }
}

void optionshelp_scroller::on_update() {
    if (idle) return;
    if (!platform_flags().isdevice) {
        follow_pointer();
        follow_pad();
    } else if (old_xx_) {
        // The offset sets a speed, not a place: a finger resting 500 left of its start adds 500 /
        // 250 = 2 each frame until it lifts or the clamp stops the thumb.
        move_to(dist_ + (*old_xx_ - input().pointer.x) / swipe_per_step);
    }
}

// Late, so that the stickers have judged a release first.
void optionshelp_scroller::on_late_update() {
    if (!input().mouse.released(MouseButton::left)) return;
    old_xx_.reset();
    thumb_held_ = false;
}

void optionshelp_scroller::on_draw(Canvas& canvas) {
    if (idle) return;
    canvas.sprite("s_optionshelp_scroller_road"_sprite, position);
    canvas.sprite("s_optionshelp_scroller"_sprite, thumb());
}

void optionshelp_scroller::move_to(double dist) {
    dist_ = std::clamp(dist, 0.0, distmax);
}

void optionshelp_scroller::follow_pointer() {
    const Vec2 pointer = input().pointer;
    if (input().mouse.held(MouseButton::left) && track_band.contains(pointer - position))
        move_to(pointer.x - position.x);
    // Measured after the move above, so a quick drag inside the band doesn't lose the thumb, which
    // has already caught up.
    if (thumb_held_ && distance(pointer, thumb()) >= thumb_slips_at) {
        thumb_held_ = false;
        input().mouse.clear(MouseButton::left);
    }
}

void optionshelp_scroller::follow_pad() {
    const bool forward = held(Pad::right_shoulder) || held(Pad::right);
    const bool backward = held(Pad::left_shoulder) || held(Pad::left);
    move_to(dist_ + forward - backward);
}

} // namespace ossuvel
