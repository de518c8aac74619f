/*
 * Builds what the results pages share: the headline and reason for the stage's outcome, the money
 * counter, and the way out through the special clients. Creating the board takes the pause, and
 * the board accepts no input until something else releases it. Leaving counts one more client as
 * met, both in memory and in the save, before the room changes.
 */
#include "cycle/result_page.h"

#include "engine/registry.h"
#include "shell/numbers.h"
#include "shell/prelude.h"
#include "state/onstage.h"
#include "state/room_return.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr Kind stageend_pagefinish = "stageend_pagefinish"_kind;
constexpr Kind stageend_pagefinish2 = "stageend_pagefinish2"_kind;
constexpr Kind stageend_pageendtext1 = "stageend_pageendtext1"_kind;
constexpr Kind stageend_pageendtext2 = "stageend_pageendtext2"_kind;

constexpr double margin = 240;
constexpr double headline_y = 185;
constexpr double reason_y = 235;
constexpr int time_row = 12;
constexpr int time_unit_row = 13;

std::string headline_of(StageEnd result) {
    if (result == StageEnd::otpravka) return styled(TextStyle::blue_wave, tr_text_stageend(0));
    if (result == StageEnd::trouble) return styled(TextStyle::rainbow, dlc_tr_text_stageend(1));
    return styled(TextStyle::fiery, tr_text_stageend(1));
}

std::string reason_of(StageEnd result) {
    switch (result) {
        case StageEnd::otpravka: return tr_text_stageend(2);
        case StageEnd::zdorovyelift: return tr_text_stageend(3);
        case StageEnd::vremya: return tr_text_stageend(4);
        case StageEnd::zdorovyaguards: return tr_text_stageend(14);
        case StageEnd::surrend: return tr_text_stageend(15);
        case StageEnd::porajenie: return tr_text_stageend(19);
        case StageEnd::nofood: return dlc_tr_text_stageend(2);
        // The remaining outcomes, trouble among them, draw one of several reasons at random, so
        // the wording can differ from one visit to the next.
        default: return dlc_tr_text_stageend(0, rng().integer(3));
    }
}

} // namespace

// While the pause lasts a ceremony may be playing over the page, and a press must not reach the
// button beneath it.
bool ResultBoard::takes_input() const {
    return MenuBoard::takes_input() && !frame_clock().paused();
}

void ResultBoard::on_create() {
    MenuBoard::on_create();
    // A stage that left no result counts as a defeat, which gives the failure's frame, headline
    // and reason.
    const StageEnd result = onstage().onstage_result.value_or(StageEnd::porajenie);
    frame = result == StageEnd::otpravka ? 0 : 1;
    // Set before a derived board goes on to its ceremonies. With no clients to show,
    // show_unlocked_clients() releases the pause at once, and a pause set after that would leave
    // the page without input.
    frame_clock().gamepause = Pause::modal;
    add_text(stageend_pagefinish, {margin, headline_y}, grids::large.wrapped_at(15), headline_of(result));
    add_text(stageend_pagefinish2, {margin, reason_y}, grids::small,
             styled(TextStyle::plain, reason_of(result)));
    add_money_counter();
}

void ResultBoard::add_line(double y, std::string text) {
    add_text(stageend_pageendtext1, {margin, y}, grids::small, std::move(text));
}

void ResultBoard::add_centred_line(Vec2 offset, std::string text) {
    add_text(stageend_pageendtext2, offset, grids::small.centred(), std::move(text));
}

std::string gain_text(int gain) {
    return gain > 0 ? fmt::format(" {}", signed_text(gain)) : " 0";
}

std::string time_line(double seconds) {
    return styled(TextStyle::plain,
                  tr_text_stageend(time_row) + " " + number_text(seconds) + tr_text_stageend(time_unit_row));
}

void leave_results_for(Room room) {
    // A reference to the shared counter, so the load and the increment below change the state that
    // outlives this call. A saved 4 under a higher maximum becomes 5 in both places; at the
    // maximum the visit is skipped and nothing is stored.
    int& met = speciclient().speciclient;
    met = load(saves::speciclient);
    if (met >= SpecialClients::speciclientmax) return go_to_room(room);
    store(saves::speciclient, ++met);
    // Remembers where the player was heading, since the next room is the special clients' and not
    // the one asked for.
    room_return().speciclientbefroom = room;
    go_to_room("speciclientsroom"_room);
}

void register_result_page(Registry& registry) {
    add_board_pieces(
        registry, {stageend_pagefinish, stageend_pagefinish2, stageend_pageendtext1, stageend_pageendtext2});
}

} // namespace ossuvel
