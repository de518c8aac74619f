/*
 * Turns a pointer press or the pad's A on an exhibit into one choice, which selects a bought thing
 * and offers an unbought one.
 */
#include "home/showroom.h"

#include "shell/prelude.h"

namespace ossuvel {

bool Exhibit::pointed_at() const {
    return gamepad_mode() ? cursor_.is_on(*this) : under_pointer();
}

bool Exhibit::available() const {
    return !selected() && !frame_clock().paused();
}

void Exhibit::on_press() {
    if (available()) choose();
}

void Exhibit::on_update() {
    // The press is taken last, so an exhibit that cannot use it leaves it alone.
    if (cursor_.is_on(*this) && available() && take(Pad::a)) choose();
}

void Exhibit::choose() {
    play_menu_click();
    bought() ? select() : offer();
}

void Showroom::exhibit(Exhibit& item) {
    cursor_.add(item);
    // The item just added is the last, so the pad starts from the chosen one.
    if (item.selected()) cursor_.move_to(cursor_.size() - 1);
}

void Showroom::on_update() {
    HomeRoom::on_update();
    if (!frame_clock().paused()) cursor_.update();
}

} // namespace ossuvel
