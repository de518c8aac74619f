/*
 * Runs the save slots of game select and the row of buttons that opens over the chosen one.
 * Choosing a slot records its kind in gase_reapernum and sets the modal pause, under which the row
 * fades in; its buttons work once it is fully there. Erasing and switching the mode go through a
 * SlotCard, whose exclusive pause shuts the row until it is answered. An empty slot that is chosen
 * passes through appearing to in_use, and is stored as used at that last step.
 */
#include "frontend/slots.h"

#include <fmt/format.h>

#include "engine/registry.h"
#include "frontend/select_buttons.h"
#include "frontend/slot_card.h"
#include "shell/help_icons.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using Slot = gameselect_reaper_parent;

struct SlotRow {
    Kind kind;
    int number;
    Pad shortcut;
};

// Listed from left to right, which outranked relies on, and with a different shortcut each.
constexpr std::array<SlotRow, 3> slot_rows{{
    {"gameselect_reaper1"_kind, save_slot_numbers[0], Pad::x},
    {"gameselect_reaper2"_kind, save_slot_numbers[1], Pad::y},
    {"gameselect_reaper3"_kind, save_slot_numbers[2], Pad::b},
}};

// A slot stands on its lower right corner.
constexpr Vec2 to_middle{-80, 0};
constexpr double row_fade_per_second = 3;

// Of several shortcuts pressed at once, the rightmost slot's wins.
bool outranked(Pad shortcut) {
    // The shortcut has to be one of the table's, as the search goes on from the place after it.
    // With x and b pressed together, the first slot finds b behind its own and gives way.
    const auto own = std::ranges::find(slot_rows, shortcut, &SlotRow::shortcut);
    return std::any_of(own + 1, slot_rows.end(), [](const SlotRow& row) { return pressed(row.shortcut); });
}

void choose_none() {
    gase_reapernum() = {};
    frame_clock().gamepause = Pause::running;
}

} // namespace

bool Slot::chosen() const {
    return gase_reapernum() == kind();
}

// An open card changes the pause to exclusive, and so disables the row without closing it.
bool Slot::row_usable() const {
    return chosen() && frame_clock().gamepause == Pause::modal && buttons_ia_ == 1;
}

// Four places 150 apart around the centre: -225, -75, 75 and 225.
Vec2 Slot::button_place(Action action) const {
    return {camera().centre().x - 225 + 150 * number_of(action), position.y - 400};
}

Vec2 Slot::prompt_place() const {
    constexpr double lid_peak = 368; // above the locker's foot
    return position + to_middle - Vec2{0, lid_peak};
}

// Stage 7 reads 007 in fate mode and 07 otherwise. The cap at 999 keeps the first to its three
// cells.
std::string Slot::counter() const {
    return fate_mode_ ? fmt::format("{:03}", std::min(count_dlcstagenumber_, 999))
                      : fmt::format("{:02}", count_value_);
}

PictureButton Slot::button(Action action) const {
    const Sprite other_mode = fate_mode_ ? "s_dlc_gobutton2"_sprite : "s_dlc_gobutton1"_sprite;
    // The entries have to stand in the order in which Action declares its values.
    return EnumTable<Action, PictureButton>{yes_button, no_button,
                                            PictureButton{"s_erasegame"_sprite, Pad::x},
                                            PictureButton{other_mode, Pad::y}}[action];
}

void Slot::on_create() {
    if (load(saves::slot_status(gase_number)) == SlotStatus::in_use) gase_save_status_ = Status::in_use;
    // The same entry is read again as a plain number; a 1 is turned into in_use, in the save as
    // well.
    if (load(saves::Count{saves::slot_status(gase_number).place}) == 1) mark_in_use(); // left half-way
    const auto last_stage = saves::last_stage.in_slot(gase_number);
    // A slot with no stored stage counts from 0.
    count_value_ = is_stored(last_stage) ? load(last_stage) : 0;
    count_gamefinal_ = load(saves::gamefinal.in_slot(gase_number));
    count_dlcstagenumber_ = load(saves::quota_level.in_slot(gase_number));
    fate_mode_ = load(saves::fate_mode.in_slot(gase_number));
    dress_for_mode();
}

void Slot::on_press() {
    if (!frame_clock().paused()) choose();
}

void Slot::on_update() {
    if (fog_.fade_in(alpha) && gase_save_status_ == Status::appearing) mark_in_use();
    // Switching the mode only flips fate_mode_. The sprite follows here, once the fog has stopped
    // waiting.
    if (!fog_.waiting()) dress_for_mode();

    if (!frame_clock().paused()) {
        // Reset while nothing is paused, so that the row fades in from nothing each time, in a
        // third of a second.
        buttons_ia_ = 0;
        if (!outranked(shortcut) && take(shortcut)) choose();
    } else if (frame_clock().gamepause == Pause::modal) {
        ramp(buttons_ia_, 1, row_fade_per_second * dt());
    }

    // Usability is asked anew for each button, since performing one may open a card or give up the
    // choice.
    for (Action action : every<Action>)
        if (row_usable() && button(action).take_press(button_place(action))) perform(action);
    if (row_usable() && back_key_pressed()) {
        play_menu_click();
        // Without this, the settings button could see the same key press once the pause is lifted,
        // and leave for the options.
        input().clear_keys_and_pointer();
        choose_none();
    }
}

// The first visit's hints make way for the row of buttons, which stands where they stood.
void Slot::choose() {
    play_menu_click();
    dismiss_help_icons();
    gase_reapernum() = kind();
    frame_clock().gamepause = Pause::modal;
    // A used slot just opens its row. An empty one also starts to fade in, behind a puff of fog.
    if (gase_save_status_ != Status::empty) return;
    gase_save_status_ = Status::appearing;
    alpha = 0;
    puff();
}

void Slot::perform(Action action) {
    switch (action) {
        case Action::play:
            mark_in_use(); // it may still be appearing
            save_slot().playersave = gase_number;
            return go_to_room("loadingroom"_room);
        case Action::back: return choose_none();
        case Action::erase: return ask_to_erase();
        case Action::switch_mode: return ask_to_switch_mode();
    }
}

void Slot::mark_in_use() {
    gase_save_status_ = Status::in_use;
    store(saves::slot_status(gase_number), SlotStatus::in_use);
}

void Slot::ask_to_erase() {
    // The answer holds a bare pointer to this slot, which has to outlive the card.
    SlotCard::open(SlotCard::erase_question, tr_text_mainmenu(2), [this] {
        erase_save_slot(gase_number);
        gase_save_status_ = Status::empty;
        fate_mode_ = count_gamefinal_ = false;
        count_value_ = 0;
        dress_for_mode();
        puff();
        // Erasing gives up the choice and so closes the row; after a switch of mode it stays open.
        choose_none();
    });
}

void Slot::ask_to_switch_mode() {
    // Until count_gamefinal_ is set there is only a notice, with nothing to confirm.
    if (!count_gamefinal_) return SlotCard::open(SlotCard::probation_notice, dlc_tr_text_mainmenu(2));
    SlotCard::open(SlotCard::mode_question, dlc_tr_text_mainmenu(fate_mode_ ? 1 : 0), [this] {
        fate_mode_ = !fate_mode_;
        store(saves::fate_mode.in_slot(gase_number), fate_mode_);
        puff();
    });
}

void Slot::puff() {
    fog_.puff(position + to_middle - to_feet).start_now();
}

void Slot::dress_for_mode() {
    sprite = fate_mode_ ? "s_gameselect_reaper2"_sprite : "s_gameselect_reaper"_sprite;
}

void Slot::on_draw(Canvas& canvas) {
    tint = chosen() || (!frame_clock().paused() && under_pointer()) ? colors::white : unlit_tint;
    canvas.sprite(sprite, position, {.tint = tint});
    // Only this upper layer fades in; the locker beneath is drawn in full.
    if (gase_save_status_ != Status::empty)
        canvas.sprite(sprite, position, {.frame = 1, .tint = tint, .alpha = alpha});
    if (gase_save_status_ == Status::in_use) draw_counter(canvas);
    if (chosen()) draw_row(canvas);
}

void Slot::draw_counter(Canvas& canvas) const {
    constexpr Sprite digits = "s_hero_table_counter_motherrussia"_sprite;
    constexpr int empty_cell = 12;
    constexpr double cell_width = 36;
    // Digits are placed by their middles, hence the half cell. In fate mode they stand at -126,
    // -90 and -54, otherwise at -106 and -70.
    Vec2 at = position + Vec2{(fate_mode_ ? -144 : -124) + cell_width / 2, -20};
    for (char digit : counter()) {
        // The empty cell goes down first, then the digit, whose frame number is its value.
        for (int layer : {empty_cell, digit - '0'})
            canvas.sprite(digits, at, {.frame = layer, .tint = tint, .alpha = alpha});
        at.x += cell_width;
    }
}

void Slot::draw_row(Canvas& canvas) const {
    const bool no_card = frame_clock().gamepause == Pause::modal;
    for (Action action : every<Action>) {
        button(action).draw(canvas, button_place(action), buttons_ia_, no_card);
        draw_pad_prompt(canvas, button(action).shortcut, button_place(action) - Vec2{0, 120});
    }
}

void register_slots(Registry& registry) {
    // The parent kind is registered before the rows that name it.
    registry.add_kind(Slot::id);
    // The factories keep a reference to their row, which holds because the table lives as long as
    // the program.
    for (const SlotRow& row : slot_rows)
        registry.add_kind(row.kind, Slot::id,
                          [&row] { return std::make_unique<Slot>(row.number, row.shortcut); });
    for (Kind card : {SlotCard::erase_question, SlotCard::mode_question, SlotCard::probation_notice})
        registry.add_kind(card);
}

} // namespace ossuvel
