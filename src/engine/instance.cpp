/*
 * Runs an instance's own share of a frame: countdowns, input, motion and animation, each turning
 * what it finds into handler calls. follow() and animate() only set the state that move() and
 * step_animation() later advance. Since a handler may destroy its own instance, the timer and
 * input steps ask exists() again as they go.
 */
#include "engine/instance.h"

#include <algorithm>

#include "engine/catalog.h"
#include "engine/ramp.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace ossuvel {

Kind Instance::kind() const {
    return kind_->kind;
}

bool Instance::is_a(Kind kind) const {
    return kind_->is_a(kind);
}

// Existence ends before on_destroy() runs, so a destroy() called from that handler returns at the
// first check instead of recursing.
void Instance::destroy() {
    if (!exists()) return;
    destroyed_ = true;
    world().set_exists(*this, false);
    on_destroy();
}

void Instance::notify(int number) {
    if (exists()) on_notify(number);
}

void Instance::follow(const Path& line, double pixels_per_frame, bool loop) {
    // The follower is replaced whole: its share returns to 0 and an earlier offset is dropped.
    // Only the line's address is kept.
    path = {.path = &line, .speed = pixels_per_frame, .loop = loop};
    position = line.at(0);
}

void Instance::animate(Sprite animation, double frames_per_frame) {
    sprite = animation;
    frame = 0;
    frame_speed = frames_per_frame;
}

std::optional<Rect> Instance::bounds() const {
    const SpriteInfo* info = sprite_info(mask ? mask : sprite);
    if (!info) return std::nullopt;
    // Shifting by the origin makes `position` the point the mask turns about. The result is the
    // upright box around the four corners, so a 10 by 10 mask turned by 45 degrees gives one about
    // 14 wide.
    const auto [a, b, c, d] = placed(info->mask.moved(info->origin * -1), position, scale, angle);
    return Rect{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
}

bool Instance::covers(Vec2 point) const {
    const auto box = bounds();
    return box && box->contains(point);
}

bool Instance::touches(const Instance& other) const {
    const auto mine = bounds();
    const auto theirs = other.bounds();
    return mine && theirs && mine->overlaps(*theirs);
}

void Instance::run_timers() {
    // A timer set to 3 fires on the third pass. It already reads 0 inside on_timer(), so the
    // handler can start it again.
    for (int timer = 0; timer < timer_count && exists(); ++timer)
        if (timers_[timer] > 0 && --timers_[timer] == 0) on_timer(timer);
}

void Instance::handle_keys() {
    const auto& keys = input().keys;
    for (int code = 0; code < static_cast<int>(Key::count) && keys.any_pressed() && exists(); ++code)
        if (const auto key = static_cast<Key>(code); keys.pressed(key)) on_key_press(key);
}

// Any handler may destroy the instance or use the press up, so both are asked again before each.
void Instance::handle_pointer() {
    const auto pressed = [this](MouseButton button) { return exists() && input().mouse.pressed(button); };
    // The flag flips before the handler, so each crossing of the edge is told once.
    if (exists() && under_pointer() != hovered_) {
        hovered_ = !hovered_;
        hovered_ ? on_pointer_enter() : on_pointer_leave();
    }
    if (hovered_ && pressed(MouseButton::left)) on_press();
    if (hovered_ && pressed(MouseButton::right)) on_right_press();
    if (pressed(MouseButton::left)) on_press_anywhere();
}

void Instance::move() {
    if (path.path) return move_along_path();
    velocity.y += gravity;
    position += velocity;
}

void Instance::move_along_path() {
    // With a length of 200 and a speed of 4 the share grows by 0.02. From 0.99 it comes to 1.01,
    // which a loop wraps to 0.01 and a single run holds at 1.
    const double share = path.position + path.speed / path.path->length();
    const bool at_end = path.speed > 0 ? reached(share, 1) : share < 0;
    path.position = path.loop ? wrapped(share, 1) : at_end ? (path.speed > 0 ? 1 : 0) : share;
    position = path.path->at(path.position) + path.offset;
    if (!at_end) return;
    // Stopping first lets on_path_end() start a new path without having it cleared.
    if (!path.loop) path.stop();
    on_path_end();
}

void Instance::step_animation() {
    frame += frame_speed;
    if (!sprite || (frame >= 0 && whole(frame) == 0)) return;
    const int frames = frame_count(sprite);
    if (whole(frame) >= 0 && whole(frame) < frames) return;
    // The overshoot is kept for an even pace: with 4 frames, 4.1 becomes 0.1, and playing
    // backwards -0.25 becomes 3.75.
    frame = wrapped(frame, frames);
    on_animation_end();
}

} // namespace ossuvel
