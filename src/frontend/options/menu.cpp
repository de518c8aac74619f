#include "frontend/options/menu.h"

#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/texts.h"

namespace ossuvel {

std::string menu_text(MenuRow row) {
    return tr_text_optionsmain(number_of(row), 0);
}

MenuAction going_to(Room room) {
    return [room] { go_to_room(room); };
}

bool take_back_key() {
    if (!back_key_pressed()) return false;
    input().clear_keys_and_pointer();
    return true;
}

bool is_home_room(Room room) {
    return room.name().starts_with("reaper_room");
}

bool is_hub_room(Room room) {
    return room == "apocalypseroom"_room || room == "stageselectroom"_room || room == "stagebonusroom"_room ||
           room == "fateroom"_room;
}

MenuItem::MenuItem(MenuRow row, Rect box, TextGrid grid, MenuAction action)
    : button_(box, grid), action_(std::move(action)) {
    button_.set_row(tr_text_optionsmain, number_of(row));
}

void MenuItem::take_input() {
    if (!action_) return;
    const bool by_shortcut = shortcut && shortcut();
    if (by_shortcut) play_menu_click();
    if (by_shortcut || button_.take_press(position)) action_();
}

void MenuItem::select(bool selected) {
    selected_ = selected;
    button_.set_selected(selected);
}

void MenuScreen::on_create() {
    scrScreenConfig();
    sprite = "s_opt_optionsmain"_sprite;
    depth = depths::near_scenery;
}

void MenuScreen::on_update() {
    if (!items_.empty()) cursor_.update();
    for (const Handle<MenuItem>& item : items_) {
        item->select(cursor_.is_on(*item));
        if (takes_input()) item->take_input();
    }
    if (back_ && takes_input()) back_->take_input();
}

// The signature's line lies two rows below the top of the last line, as a hand signs under the text and
// not at the foot of the page: its loops then keep the gap that the rows keep between them.
void MenuScreen::draw_signing_a_short_sheet(Canvas& canvas, double lowest_line) const {
    // Below a lower line the signature would meet the back button, or on a sheet without one, the foot of
    // the sheet.
    const double last_short_line = back_ ? 460 : 620;
    constexpr double signature_drop = 160;
    draw_self(canvas);
    if (lowest_line <= last_short_line)
        canvas.sprite("s_opt_signature"_sprite, centred_at(lowest_line + signature_drop), {.alpha = alpha});
}

Vec2 MenuScreen::centred_at(double y) const {
    return {camera().centre().x, position.y + y};
}

MenuText& MenuScreen::add_text(Kind kind, double y, MenuRow row, TextGrid grid) {
    return create_as<MenuText>(kind, centred_at(y), grid, menu_text(row));
}

MenuItem& MenuScreen::add_item(Kind kind, Vec2 at, MenuRow row, Rect box, TextGrid grid, MenuAction action) {
    MenuItem& item = create_as<MenuItem>(kind, at, row, box, grid, std::move(action));
    items_.emplace_back(item);
    cursor_.add(item);
    item.select(cursor_.is_on(item));
    return item;
}

MenuItem& MenuScreen::add_centred_item(Kind kind, double y, MenuRow row, MenuAction action) {
    return add_item(kind, centred_at(y), row, menu_item_box, menu_grid, std::move(action));
}

MenuItem& MenuScreen::add_back(Kind kind, MenuAction action, bool (*shortcut)(), double reach) {
    constexpr Vec2 place{370, 720};
    back_ = create_as<MenuItem>(kind, position + place, MenuRow::back, Rect{-150, -10, reach, 60},
                                menu_grid.wrapped_at(15), std::move(action));
    back_->shortcut = shortcut;
    return *back_;
}

} // namespace ossuvel
