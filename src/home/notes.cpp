/*
 * Runs the notes that drop over a home room and hold the game in a modal pause until they are
 * answered. A note pauses the game when created, follows its drop in each update, and both draws
 * its buttons and takes their presses in on_draw, once the board is at rest. An info note is built
 * by its kind from a table and slides away after its button; a purchase note is built with a
 * question, a price and a callback, and vanishes when closed. Whichever way a note ends, it must
 * set the shared pause back to running.
 */
#include "home/notes.h"

#include <algorithm>
#include <cmath>

#include "engine/registry.h"
#include "shell/fonts.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

// What sets one info note apart. The defaults suit the usual board; the last row of the table has
// its button 50 higher and its text 20 lower.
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

// Notes are created here, and the drop takes the same height as its goal.
Vec2 resting_place() {
    return camera().centre() - Vec2{0, 150};
}

} // namespace

namespace {

constexpr TextGrid latin_note_grid = grids::small.centred();

// The height of `lines` lines of a grid, from the top of the first to the foot of the last.
double height_of(int lines, const TextGrid& grid) {
    // The last line counts with its own height instead of the spacing: three lines at a spacing of
    // 48 and a size of 24 take 2 * 48 + 32 = 128.
    return (lines - 1) * grid.line_height + grid.size * 4.0 / 3;
}

} // namespace

TextGrid home_note_grid(int line_length) {
    // Dense characters in the small size read as a whisper on the board, and their shadows would touch the
    // line below at its spacing.
    constexpr TextGrid wide_script_grid = grids::medium.centred().wrapped_at(14).spaced(48);
    // The wide grid ignores the asked length and wraps at 14.
    return wide_script() ? wide_script_grid : latin_note_grid.wrapped_at(line_length);
}

int home_note_lines(int latin_lines) {
    // The length may be 0 because just the size and the spacing of the grid are read here.
    const TextGrid grid = home_note_grid(0);
    const double room = height_of(latin_lines, latin_note_grid);
    // Solves height_of() for the number of lines, rounded down. If 150 remain below the first line
    // at a spacing of 48, three more fit, which makes four.
    return 1 + static_cast<int>((room - height_of(1, grid)) / grid.line_height);
}

HomeNote::HomeNote(std::string_view text, int line_length, int room_lines, double text_rise)
    : drop_(resting_place().y),
      text_(home_note_grid(line_length), text),
      text_rise_(text_rise),
      room_lines_(room_lines) {}

void HomeNote::on_create() {
    frame_clock().gamepause = Pause::modal;
    sprite = "s_reaper_room_sticker"_sprite;
    depth = depths::overlay;
    // Starts at the height of the drop instead of the resting place it was created at.
    position.y = drop_.height();
}

void HomeNote::on_update() {
    if (drop_.gone()) return destroy();
    drop_.update();
    position.y = drop_.height();
}

// A note that opens in the frame in which its room is left must not hold the next one.
void HomeNote::on_room_end() {
    frame_clock().gamepause = Pause::running;
}

void HomeNote::draw_board(Canvas& canvas) {
    drop_.draw_veil(canvas);
    draw_self(canvas);
    const double room = height_of(room_lines_, latin_note_grid);
    // Half of the spare room moves the text down to the middle. A text taller than the room gets
    // 0, so it keeps its top and runs over at the foot.
    const double lower = std::max(0.0, (room - height_of(text_.lines(), text_.grid())) / 2);
    // The shift is rounded to whole art pixels: 25 becomes 24 at an art_scale of 4.
    text_.draw(canvas, position - Vec2{0, text_rise_ - std::round(lower / art_scale) * art_scale});
}

void HomeNote::draw_button(Canvas& canvas, const PictureButton& button, Vec2 offset) const {
    button.draw(canvas, position + offset, drop_.buttons_alpha(), drop_.buttons_alpha() == 1);
}

InfoNote::InfoNote(int row, double button_drop, double text_rise)
    : HomeNote(dlc_tr_text_reaperroom(row), info_note_line_length, info_note_lines, text_rise),
      ok_offset_(0, button_drop) {}

void InfoNote::on_draw(Canvas& canvas) {
    draw_board(canvas);
    draw_button(canvas, yes_button, ok_offset_);
    // Until the board has landed, presses are not taken.
    if (!at_rest()) return;

    draw_pad_prompt(canvas, Pad::a, ok_button() + Vec2{100, 0});
    if (yes_button.take_press(ok_button())) {
        drop_.leave();
        // The game runs again while the board is still leaving; on_update() destroys the note once
        // it is gone.
        frame_clock().gamepause = Pause::running;
    }
}

PurchaseNote::PurchaseNote(std::string_view question, int price, std::function<void()> deliver)
    : HomeNote(purchase_text(question, price), purchase_note_line_length, purchase_note_lines, 60),
      price_(price),
      deliver_(std::move(deliver)) {}

std::string PurchaseNote::purchase_text(std::string_view question, int price) {
    // A price of 600 adds \6(600) after the question.
    return fmt::format("{} \\6({})", question, price);
}

void PurchaseNote::on_draw(Canvas& canvas) {
    draw_board(canvas);
    draw_button(canvas, yes_button, yes_offset);
    draw_button(canvas, no_button, no_offset);
    if (!at_rest()) return;

    draw_pad_prompt(canvas, Pad::a, position + yes_offset - Vec2{100, 0});
    draw_pad_prompt(canvas, Pad::b, position + no_offset + Vec2{100, 0});
    // pay() is reached after a press alone. If the purse is too small, nothing is taken and the
    // note stays open; the press is silent so that the coins are heard just for a real purchase.
    if (yes_button.take_press_silently(position + yes_offset) && pay(price_)) {
        scrSoundPlay("sound_coins"_sound);
        deliver_();
        close();
    } else if (no_button.take_press(position + no_offset)) {
        close();
    }
}

void PurchaseNote::close() {
    frame_clock().gamepause = Pause::running;
    destroy();
}

// True tells the caller to stop there: the first press on a thing explains it, and a later one
// buys.
bool introduce_once(const saves::Flag& seen, Kind note) {
    if (!first_time(seen)) return false;
    create(note, resting_place());
    return true;
}

void offer_purchase(Kind note, std::string_view question, int price, std::function<void()> deliver) {
    create_as<PurchaseNote>(note, resting_place(), question, price, std::move(deliver));
}

bool pay(int price) {
    // A purse that holds exactly the price is enough and ends at 0.
    if (save_slot().money < price) return false;
    add_money(-price);
    return true;
}

void register_home_notes(Registry& registry) {
    registry.add_kind(HomeNote::id);
    for (const InfoNoteRow& note : info_notes) {
        // The factory keeps a reference to the row, which holds because the table lasts as long as
        // the program.
        registry.add_kind(note.kind, HomeNote::id, [&note] {
            return std::make_unique<InfoNote>(note.row, note.button_drop, note.text_rise);
        });
    }
    // These kinds get no factory, as a purchase note needs a question, a price and a callback,
    // which offer_purchase() passes.
    for (const Kind note : {"reaper_room2_sticker"_kind, "reaper_room3_sticker"_kind})
        registry.add_kind(note, HomeNote::id);
}

} // namespace ossuvel
