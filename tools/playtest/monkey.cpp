/*
 * Makes one frame's worth of random input, drawing each choice from the caller's generator. Keys
 * are tapped, while the left mouse button and the pad buttons are toggled and so may stay held
 * over many frames.
 */
#include "playtest/monkey.h"

#include "engine/view.h"
#include "playtest/hands.h"

namespace ossuvel {
namespace {

Key random_key(Random& random) {
    if (random.one_in(60)) return random.pick({Key::escape, Key::backspace, Key::enter, Key::space});
    return key_of(random.one_in(8) ? static_cast<char>(random.integer('A', 'Z'))
                                   : random.pick({'A', 'D', 'S', 'W'}));
}

PadButton random_pad_button(Random& random) {
    if (random.one_in(60)) return PadButton::start;
    return static_cast<PadButton>(random.integer(static_cast<int>(PadButton::right_trigger)));
}

// Toggles the button, so a press lasts until a later draw picks the same button again.
template <class Button>
void press_or_release(Buttons<Button>& buttons, Button button) {
    if (buttons.held(button)) return buttons.release(button);
    buttons.press(button);
}

void use_pointer(Random& random) {
    // The two random numbers are a place on the screen as fractions of its size, which the view
    // turns into room coordinates.
    if (random.one_in(3)) input().pointer = view().to_room({random.real(), random.real()});
    if (random.one_in(3)) press_or_release(input().mouse, MouseButton::left);
    if (random.one_in(100)) input().mouse.tap(random.pick({MouseButton::right, MouseButton::middle}));
}

void use_pad(Gamepad& pad, Random& random) {
    // A whole new pad is assigned, so buttons held before do not survive the change.
    if (random.one_in(600)) pad = {.connected = !pad.connected};
    if (pad.connected && random.one_in(6)) press_or_release(pad.buttons, random_pad_button(random));
}

} // namespace

void give_random_input(Random& random) {
    use_pointer(random);
    if (random.one_in(8)) Hands().key(random_key(random));
    use_pad(input().standard_pad, random);
    use_pad(input().generic_pad, random);
    // Focus is lost rarely but comes back after about ten frames, so play goes on for most of the
    // run.
    if (random.one_in(input().has_focus ? 1500 : 10)) input().has_focus = !input().has_focus;
}

} // namespace ossuvel
