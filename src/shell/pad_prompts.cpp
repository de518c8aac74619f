/*
 * Draws pad glyphs in two ways: as instances that fade in and may expire, and directly on a canvas
 * for callers that draw each frame themselves. Both take their picture from
 * input_state().gamepad_sprites and share the motion of bob().
 */
#include "shell/pad_prompts.h"

#include "engine/host.h"
#include "shell/prelude.h"
#include "state/input_state.h"

namespace ossuvel {
namespace {

constexpr double fade_in_per_second = 10;

Vec2 bob() {
    constexpr double pace = 500;
    // The second sine is shifted by a quarter turn, so the glyph circles in an ellipse twice as
    // wide as it is high.
    return {2 * clock_sine(pace), clock_sine(pace, pi / 2)};
}

help_gamepad_button& set_up(help_gamepad_button& prompt, Pad button, std::optional<double> seconds) {
    prompt.frame = number_of(button);
    prompt.dt_timer0 = seconds;
    return prompt;
}

} // namespace

void help_gamepad_button::on_create() {
    sprite = input_state().gamepad_sprites;
    depth = depths::pad_prompt;
    alpha = 0;
}

void help_gamepad_button::on_update() {
    visible = wanted();
    // The time runs on while the prompt is hidden. An empty timer skips the countdown.
    if (dt_timer0 && count_down(*dt_timer0)) return destroy();
    // Added to the start, not to the last position, so that the offsets do not pile up.
    position = start + bob();
    ramp(alpha, 1, fade_in_per_second * dt());
}

bool help_gamepad_button2::wanted() const {
    return pad_connected() || host().system == System::xbox_one;
}

help_gamepad_button& scrCreateGamepadButton(Vec2 at, Pad button, std::optional<double> seconds) {
    return set_up(create<help_gamepad_button>(at), button, seconds);
}

help_gamepad_button& scrCreateGamepadButton2(Vec2 at, Pad button, std::optional<double> seconds) {
    return set_up(create<help_gamepad_button2>(at), button, seconds);
}

void scrDrawGamepadButton(Canvas& canvas, Pad button, Vec2 at) {
    canvas.sprite(input_state().gamepad_sprites, at + bob(), {.frame = number_of(button)});
}

void draw_pad_prompt(Canvas& canvas, Pad button, Vec2 at) {
    if (gamepad_mode()) scrDrawGamepadButton(canvas, button, at);
}

} // namespace ossuvel
