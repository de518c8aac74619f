#include "home/notes.h"

#include "engine/registry.h"
#include "shell/fonts.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

struct InfoNoteRow {
    Kind kind;
    int row; // of dlc_tr_text_reaperroom
    double button_drop = 250;
    double text_rise = 80;
};

constexpr InfoNoteRow info_notes[] = {
    {"reaper_room1_stickerhelp"_kind, 2},      {"reaper_room2_stickerhelp"_kind, 1},
    {"reaper_room3_stickerhelp"_kind, 9},      {"reaper_room4_stickerhelp"_kind, 6},
    {"reaper_room5_stickerhelp"_kind, 4},      {"reaper_room1_sticker"_kind, 3},
    {"reaper_room4_sticker1"_kind, 7},         {"reaper_room4_sticker2"_kind, 8},
    {"reaper_room5_sticker"_kind, 5, 200, 60},
};

constexpr int wide_script_line_length = 14;
constexpr double gone_above_camera = 200;

Vec2 resting_place() {
    return camera().centre() - Vec2{0, 150};
}

} // namespace

HomeNote::HomeNote(std::string_view text, int line_length, double text_rise)
    : text_(grids::small.centred().wrapped_at(wide_script() ? wide_script_line_length : line_length), text),
      text_rise_(text_rise) {}

void HomeNote::on_create() {
    frame_clock().gamepause = Pause::modal;
    sprite = "s_reaper_room_sticker"_sprite;
    depth = depths::overlay;
    rest_y_ = position.y;
    position.y = camera().top - 400;
}

void HomeNote::slide_in() {
    if (ramp(position.y, rest_y_, std::max((rest_y_ - position.y) / 5, 20.0))) ramp(buttons_ia_, 1, 3 * dt());
}

void HomeNote::draw_board(Canvas& canvas, double clear_at) {
    const double clear_y = camera().top - clear_at;
    fill_screen(canvas, colors::black, 0.8 * (position.y - clear_y) / (rest_y_ - clear_y));
    draw_self(canvas);
    text_.draw(canvas, position - Vec2{0, text_rise_});
}

Rect HomeNote::button_box(Vec2 offset) const {
    return Rect::around(position + offset, {60, 60});
}

void HomeNote::draw_button(Canvas& canvas, Sprite picture, Vec2 offset) const {
    const bool lit = buttons_ia_ == 1 && button_box(offset).contains(input().pointer);
    canvas.sprite(picture, position + offset, {.frame = lit, .alpha = buttons_ia_});
}

bool HomeNote::take_button_press(Vec2 offset) const {
    return pointer_pressed_in(button_box(offset)) && take_pointer_press();
}

InfoNote::InfoNote(int row, double button_drop, double text_rise)
    : HomeNote(dlc_tr_text_reaperroom(row), 20, text_rise), ok_offset_(0, button_drop) {}

void InfoNote::on_update() {
    if (!leaving_) return slide_in();
    if (position.y <= camera().top - gone_above_camera) return destroy();
    position.y -= 50;
}

void InfoNote::on_draw(Canvas& canvas) {
    leaving_ ? draw_board(canvas, gone_above_camera) : draw_board(canvas);
    draw_button(canvas, "s_voteyes"_sprite, ok_offset_);
    if (leaving_ || !at_rest()) return;

    draw_pad_prompt(canvas, Pad::a, ok_button() + Vec2{100, 0});
    if (take_button_press(ok_offset_) || take(Pad::a)) {
        play_menu_click();
        leaving_ = true;
        frame_clock().gamepause = Pause::running;
    }
}

PurchaseNote::PurchaseNote(std::string_view question, int price, std::function<void()> deliver)
    : HomeNote(fmt::format("{} \\6({})", question, price), 24, 60),
      price_(price),
      deliver_(std::move(deliver)) {}

void PurchaseNote::on_draw(Canvas& canvas) {
    draw_board(canvas);
    draw_button(canvas, "s_voteyes"_sprite, yes_offset);
    draw_button(canvas, "s_voteno"_sprite, no_offset);
    if (!at_rest()) return;

    draw_pad_prompt(canvas, Pad::a, position + yes_offset - Vec2{100, 0});
    draw_pad_prompt(canvas, Pad::b, position + no_offset + Vec2{100, 0});
    if ((take_button_press(yes_offset) || take(Pad::a)) && pay(price_)) {
        scrSoundPlay("sound_coins"_sound);
        deliver_();
        close();
    } else if (take_button_press(no_offset) || take(Pad::b)) {
        play_menu_click();
        close();
    }
}

void PurchaseNote::close() {
    frame_clock().gamepause = Pause::running;
    destroy();
}

bool introduce_once(const saves::Flag& seen, Kind note) {
    if (!first_time(seen)) return false;
    create(note, resting_place());
    return true;
}

void offer_purchase(Kind note, std::string_view question, int price, std::function<void()> deliver) {
    create_as<PurchaseNote>(note, resting_place(), question, price, std::move(deliver));
}

bool pay(int price) {
    if (save_slot().money < price) return false;
    add_money(-price);
    return true;
}

void register_home_notes(Registry& registry) {
    registry.add_kind(HomeNote::id);
    for (const InfoNoteRow& note : info_notes) {
        registry.add_kind(note.kind, HomeNote::id, [&note] {
            return std::make_unique<InfoNote>(note.row, note.button_drop, note.text_rise);
        });
    }
    for (const Kind note : {"reaper_room2_sticker"_kind, "reaper_room3_sticker"_kind})
        registry.add_kind(note, HomeNote::id);
}

} // namespace ossuvel
