#include "fate/corner_button.h"

#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr double slide_distance = 70;
constexpr double slide_direction = 315;
constexpr double ease = 0.8;
constexpr double least_step = 0.005;

} // namespace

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
    if (const bool wanted = gamepad_mode() || under_pointer(); wanted != here_out_) {
        here_out_ = wanted;
        diststep_ = 1;
    } else {
        diststep_ = diststep_ * ease < least_step ? 0 : diststep_ * ease;
    }
    if (!frame_clock().paused() && take(Pad::right_shoulder)) on_press();
}

void CornerButton::on_press() {
    if (frame_clock().paused()) return;
    input().clear_keys_and_pointer();
    play_menu_click();
    proceed();
}

Vec2 CornerButton::slid_position() const {
    if (platform_flags().isdevice) return position;
    return position + polar(slide_distance * (here_out_ ? diststep_ : 1 - diststep_), slide_direction);
}

} // namespace ossuvel
