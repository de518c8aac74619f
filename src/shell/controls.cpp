/*
 * Merges two pads into one set of flags in input_state(), then answers questions about buttons
 * from those flags, and about keys and pointer from the input itself. One table ties each button
 * to its flags, and Pad numbers index it, so its rows must keep the order of that enum. The press
 * flags are shared: one caller's take() clears the press for whoever asks later, until
 * scrGamePadButtons() writes them again.
 */
#include "shell/controls.h"

#include <array>

#include "engine/host.h"
#include "engine/input.h"
#include "state/input_state.h"

namespace ossuvel {
namespace {

// Where a button of the game lies on the two kinds of pad, and the flags that it sets.
struct PadWiring {
    bool InputState::*pressed;
    PadButton standard;
    // A row that names one button uses it on both pads, as gpY does with face4.
    PadButton generic = standard;
    bool InputState::*held = nullptr;
    PadButton twin = PadButton::count; // a second button for the same action, if any
};

// In the order of Pad.
const auto wirings = [] {
    using enum PadButton;
    return std::to_array<PadWiring>({
        {&InputState::gpA, face1, face2},
        {&InputState::gpB, face2, face3},
        {&InputState::gpX, face3, face1},
        {&InputState::gpY, face4},
        {&InputState::gpL, left, left, &InputState::gpLc},
        {&InputState::gpD, down},
        {&InputState::gpR, right, right, &InputState::gpRc},
        {&InputState::gpU, up},
        {&InputState::gpSLB, left_shoulder, left_shoulder, &InputState::gpSLBc, left_trigger},
        {&InputState::gpSRB, right_shoulder, right_shoulder, &InputState::gpSRBc, right_trigger},
        {&InputState::gpST, start},
    });
}();

const PadWiring& wiring_of(Pad button) {
    return wirings[number_of(button)];
}

bool on_either_pad(const PadWiring& wiring, bool (Buttons<PadButton>::*test)(PadButton) const) {
    const auto on = [&](const Gamepad& pad, PadButton button) {
        // The twin is tested only when there is one, since count is a marker and not a button.
        return (pad.buttons.*test)(button) ||
               (wiring.twin != PadButton::count && (pad.buttons.*test)(wiring.twin));
    };
    return on(input().standard_pad, wiring.standard) || on(input().generic_pad, wiring.generic);
}

} // namespace

void scrGamePadButtons() {
    for (const PadWiring& wiring : wirings) {
        // Assigned, not or-ed, so a press that nobody took does not outlive the next reading.
        input_state().*wiring.pressed = on_either_pad(wiring, &Buttons<PadButton>::pressed);
        if (wiring.held) input_state().*wiring.held = on_either_pad(wiring, &Buttons<PadButton>::held);
    }
}

void forget_pad_presses() {
    for (const PadWiring& wiring : wirings) input_state().*wiring.pressed = false;
}

bool pad_connected() {
    return input().standard_pad.connected || input().generic_pad.connected;
}

bool gamepad_mode() {
    return input_state().egamepad;
}

bool shows_pad_prompts() {
    return gamepad_mode() || host().system == System::xbox_one;
}

bool pressed(Pad button) {
    return gamepad_mode() && input_state().*wiring_of(button).pressed;
}

bool take(Pad button) {
    // Outside gamepad mode the flag is not touched, so take_in_any_mode() can still find the
    // press.
    return gamepad_mode() && consume(input_state().*wiring_of(button).pressed);
}

bool take_in_any_mode(Pad button) {
    return consume(input_state().*wiring_of(button).pressed);
}

bool held(Pad button) {
    // Rows without a held flag have a null member pointer, which must be tested before it is
    // applied.
    const auto flag = wiring_of(button).held;
    return gamepad_mode() && flag && input_state().*flag;
}

bool pressed(Binding binding) {
    return input().keys.pressed(key_of(settings().button_key[binding]));
}

bool back_key_pressed() {
    return host().system == System::android && input().keys.pressed(Key::backspace);
}

bool advance_pressed() {
    return take(Pad::x) || pointer_pressed() || pressed(Binding::action);
}

} // namespace ossuvel
