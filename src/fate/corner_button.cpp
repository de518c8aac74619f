/*
 * Plays the rustle of a hovered button and runs the corner one. Pointer and pad both end in
 * on_press(), which does nothing during a pause and otherwise clears the input and clicks before
 * it hands over to proceed().
 */
#include "fate/corner_button.h"

#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "state/platform_flags.h"

namespace ossuvel {

void HoverButton::on_pointer_enter() {
    scrSoundPlay("sound_card_slide_in"_sound);
}

void HoverButton::on_pointer_leave() {
    scrSoundPlay("sound_card_slide_out"_sound);
}

void CornerButton::on_create() {
    depth = depths::briefing;
    if (!platform_flags().isdevice)
        scrCreateGamepadButton({camera().right - 100, camera().bottom - 50}, Pad::right_shoulder);
}

void CornerButton::on_update() {
    // In gamepad mode it stays slid out, with no need of a pointer over it.
    slide_.update(gamepad_mode() || under_pointer());
    if (!frame_clock().paused() && take(Pad::right_shoulder)) on_press();
}

void CornerButton::on_press() {
    if (frame_clock().paused()) return;
    input().clear_keys_and_pointer();
    play_menu_click();
    proceed();
}

} // namespace ossuvel
