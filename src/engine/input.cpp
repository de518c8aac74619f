/*
 * Resets the shared input record: end_frame() keeps held buttons and the pointer's position, while
 * clear_keys_and_pointer() drops held keys too but leaves the pads alone.
 */
#include "engine/input.h"

#include "engine/records.h"

namespace ossuvel {

void Input::clear_keys_and_pointer() {
    keys = {};
    mouse = {};
    second_finger.reset();
    typed.clear();
}

void Input::end_frame() {
    keys.end_frame();
    mouse.end_frame();
    standard_pad.buttons.end_frame();
    generic_pad.buttons.end_frame();
    second_finger.reset();
    typed.clear();
}

Input& input() {
    return record<Input>();
}

} // namespace ossuvel
