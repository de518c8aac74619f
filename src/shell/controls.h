#pragma once

#include "state/settings.h"

namespace ossuvel {

// The pad's buttons as the game knows them. A button's number is its frame in the sheet of glyphs.
enum class Pad { a, b, x, y, left, down, right, up, left_shoulder, right_shoulder, start };

// Reads both pads into the flags of input_state(). The frame object does it once a frame.
void scrGamePadButtons();
void forget_pad_presses();

bool pad_connected();
bool gamepad_mode();
// In gamepad mode and on a console, pad prompts take the place of help icons.
bool shows_pad_prompts();

// These three are false outside gamepad mode.
bool pressed(Pad button);
// Uses the press up, so that nobody else acts on it: if (take(Pad::a)) ...
bool take(Pad button);
// Known for left, right and the shoulders only.
bool held(Pad button);
// As take(), in gamepad mode or out of it, for the few buttons that work for anybody holding a pad.
bool take_in_any_mode(Pad button);

// One of the four letters that the player can rebind.
bool pressed(Binding binding);
// The back key of Android; never true elsewhere.
bool back_key_pressed();
// What moves a text on: a pointer press anywhere, the action key, or pad X, which is used up.
bool advance_pressed();

} // namespace ossuvel
