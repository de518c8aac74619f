/*
 * Gives menu buttons their presses and highlights, and moves the pad's cursor over a list. A press
 * is used up as it is read, so one press works one button, and the first to ask gets it.
 */
#include "shell/button.h"

#include <algorithm>

#include "shell/sound.h"

namespace ossuvel {

bool take_click(const Rect& box) {
    if (!pointer_pressed_in(box)) return false;
    take_pointer_press();
    play_menu_click();
    return true;
}

void Button::set_label(std::string idle, std::string highlighted) {
    idle_label_ = std::move(idle);
    highlighted_label_ = std::move(highlighted);
}

bool Button::highlighted(Vec2 at) const {
    return selected_ && gamepad_mode() ? *selected_ : hovered(at);
}

bool Button::take_press(Vec2 at, std::optional<Pad> shortcut) const {
    // The order matters: pad A is taken only while the cursor is on this button, and the shortcut
    // only if A did not count. After a pad press the pointer's is left untaken.
    const bool by_pad = (selected_.value_or(false) && take(Pad::a)) || (shortcut && take(*shortcut));
    if (by_pad) play_menu_click();
    return by_pad || take_click(box_.moved(at));
}

void Button::draw(Canvas& canvas, Vec2 at, Vec2 label_at, double alpha) {
    caption_.set(highlighted(at) ? highlighted_label_ : idle_label_);
    caption_.draw(canvas, label_at, alpha);
}

void PadCursor::update() {
    if (take(back_)) step(-1);
    if (take(forward_)) step(1);
}

void PadCursor::move_to(int index) {
    // An empty list gives index 0, which is_on() must not look up.
    cur_menu_button_ = std::clamp(index, 0, std::max(size() - 1, 0));
}

bool PadCursor::is_on(const Instance& item) const {
    return !cur_menu_array_.empty() && cur_menu_array_[cur_menu_button_].is(&item);
}

void PadCursor::step(int by) {
    const int from = cur_menu_button_;
    move_to(from + by);
    if (cur_menu_button_ != from) play_menu_click();
}

} // namespace ossuvel
