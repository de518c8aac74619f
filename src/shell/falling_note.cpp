/*
 * Moves a note between its resting height and a point above the camera, with a veil that follows
 * its height, and turns presses on picture buttons into answers.
 */
#include "shell/falling_note.h"

#include "shell/prelude.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

constexpr double enters_above_camera = 400;
constexpr double gone_above_camera = 200;
constexpr double slowest_drop = 20;
constexpr double leaving_speed = 50;
constexpr double veil_opacity = 0.8;
constexpr double buttons_fade_per_second = 3;

} // namespace

NoteDrop::NoteDrop(double rest_height)
    : rest_height_(rest_height), height_(camera().top - enters_above_camera) {}

void NoteDrop::update() {
    if (leaving_) {
        height_ -= leaving_speed;
    } else if (ramp(height_, rest_height_, std::max((rest_height_ - height_) / 5, slowest_drop))) {
        ramp(buttons_alpha_, 1, buttons_fade_per_second * dt());
    }
}

bool NoteDrop::gone() const {
    return leaving_ && height_ <= camera().top - gone_above_camera;
}

void NoteDrop::draw_veil(Canvas& canvas) const {
    // The veil is clear where the note enters or is gone, so it starts and ends without a jump.
    const double clear_at = camera().top - (leaving_ ? gone_above_camera : enters_above_camera);
    fill_screen(canvas, colors::black, veil_opacity * (height_ - clear_at) / (rest_height_ - clear_at));
}

bool PictureButton::take_press(Vec2 at) const {
    if (!take_press_silently(at)) return false;
    play_menu_click();
    return true;
}

bool PictureButton::take_press_silently(Vec2 at) const {
    // A pointer press outside the box is left for others.
    return take(shortcut) || (pointer_pressed_in(press_box(at)) && take_pointer_press());
}

void PictureButton::draw(Canvas& canvas, Vec2 at, double alpha, bool responsive) const {
    const bool hovered = responsive && press_box(at).contains(input().pointer);
    canvas.sprite(sprite, at, {.frame = hovered ? 1 : 0, .alpha = alpha});
}

} // namespace ossuvel
