/*
 * Drops a card with one or two buttons over game select and runs what the player confirms. open
 * creates it and sets the exclusive pause; drop_ then drives its height, and the buttons take
 * presses once it rests. An answer sends the card off and returns the screen to the modal pause,
 * and the card destroys itself when drop_ is gone.
 */
#include "frontend/slot_card.h"

#include "shell/fonts.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr double rest_above_centre = 50;

} // namespace

void SlotCard::open(Kind kind, std::string_view text, std::function<void()> confirm) {
    create_as<SlotCard>(kind, camera().centre(), text, std::move(confirm));
    frame_clock().gamepause = Pause::exclusive;
}

SlotCard::SlotCard(std::string_view text, std::function<void()> confirm)
    : message_(grids::small, text),
      confirm_(std::move(confirm)),
      drop_(camera().centre().y - rest_above_centre) {}

TextGrid SlotCard::grid(bool erases) {
    return grids::small.centred().wrapped_at(wide_script() ? 14 : erases ? 24 : 20);
}

void SlotCard::on_create() {
    const bool erases = kind() == erase_question;
    sprite = "s_gameselect_sticker"_sprite;
    // The sticker has a frame each for the erase question, other questions and notices.
    frame = erases ? 0 : confirm_ ? 1 : 2;
    depth = depths::overlay;
    position.y = drop_.height();
    message_.set_grid(grid(erases));
}

void SlotCard::on_update() {
    if (drop_.gone()) return destroy();
    drop_.update();
    position.y = drop_.height();
    if (!at_rest()) return;
    if (yes_button.take_press(yes_place())) {
        // Closing comes first because it sets the modal pause. The erase answer ends by setting
        // the game running, which a later close would undo.
        close();
        if (confirm_) confirm_();
    } else if (confirm_ && no_button.take_press(no_place())) {
        close();
    }
}

void SlotCard::close() {
    drop_.leave();
    frame_clock().gamepause = Pause::modal;
}

void SlotCard::on_draw(Canvas& canvas) {
    drop_.draw_veil(canvas);
    draw_self(canvas);
    message_.draw(canvas, position - Vec2{0, 60});
    draw_button(canvas, yes_button, yes_place());
    if (confirm_) draw_button(canvas, no_button, no_place());
}

void SlotCard::draw_button(Canvas& canvas, const PictureButton& button, Vec2 at) const {
    button.draw(canvas, at, drop_.buttons_alpha(), at_rest() && drop_.buttons_alpha() == 1);
    if (at_rest()) draw_pad_prompt(canvas, button.shortcut, at + Vec2{0, 120});
}

} // namespace ossuvel
