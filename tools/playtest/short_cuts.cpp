// The commands that do for a test what a menu does for the player.

#include <fmt/core.h>

#include "clients/pools.h"
#include "engine/content_faults.h"
#include "engine/objects.h"
#include "engine/registry.h"
#include "engine/rooms.h"
#include "engine/world.h"
#include "fate/draw.h"
#include "playtest/playtest.h"
#include "stage/layout.h"
#include "state/calendar.h"
#include "state/fate_state.h"
#include "state/hero_pools.h"
#include "state/room_return.h"
#include "state/save_slot.h"
#include "state/stage_state.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr Room loading_room = "loadingroom"_room;
constexpr Room stage_end_room = "stageendroom"_room;
constexpr int max_loading_frames = 120;
constexpr int last_base_stage = last_calendar_stage + 1;

// What the stage select and its play button do.
void prepare_base_stage(int number) {
    stage_state().current_stage = number;
    stagebonus() = {};
    is_theme_day(number) ? scrGlobalListsGenerator_Themes(number) : scrGlobalListsGenerator();
}

// What the fate room's calendar and the card select do, but free of upkeep and with the cards given.
void prepare_fate_day(const std::vector<Card>& cards) {
    stage_state().current_stage = fate_stage;
    lay_fate_table();
    for (const Card card : cards) {
        fate_state().fate_cards_enable_list = {card};
        scrFateCardFlip();
    }
    fate_state().fate_cards_selected_list.clear();
}

// The stage-end board settles the day just played. Where none can have been, as after game select or
// on a day still locked, the newest open day stands for it, as if it had been left at once.
void stand_in_for_the_day_played() {
    Calendar& calendar = ss_calendar();
    const int stage = current_stage();
    if (is_calendar_stage(stage) && calendar.of_stage(stage).ss_day_available != DayState::locked) return;
    int newest = 1;
    for (int day = 1; day <= last_calendar_stage; ++day)
        if (calendar.of_stage(day).ss_day_available != DayState::locked) newest = day;
    prepare_base_stage(newest);
}

} // namespace

void Playtest::enter(Room room) {
    if (!world().registry().find(room)) throw PlaytestError(fmt::format("{} is not a room", room.name()));
    world().change_room(room);
}

void Playtest::visit(Room room) {
    if (!slot_opened_) load_slot();
    if (room == stage_end_room) stand_in_for_the_day_played();
    enter(room);
}

void Playtest::load_slot(int slot) {
    if (std::ranges::count(save_slot_numbers, slot) == 0)
        throw PlaytestError(fmt::format("no slot {}", slot));
    save_slot().playersave = slot;
    enter(loading_room);
    slot_opened_ = true;
    for (int frames = 0; frames < max_loading_frames && current_room() == loading_room; ++frames) run_frame();
    // A room that is missing has been reported as such.
    if (current_room() == loading_room && content_faults().empty())
        throw PlaytestError("the slot does not load");
}

void Playtest::stage(int number, const std::vector<Card>& cards) {
    const bool is_fate_day = number == fate_stage;
    if (!is_fate_day && (number < 1 || number > last_base_stage))
        throw PlaytestError(fmt::format("no stage {}", number));
    if (!is_fate_day && !cards.empty()) throw PlaytestError("only the fate day has cards");

    if (!slot_opened_) load_slot();
    is_fate_day ? prepare_fate_day(cards) : prepare_base_stage(number);
    set_room_persistent(playroom, false);
    enter(playroom);
}

void Playtest::next(Kind kind) {
    if (!is_registered(kind)) throw PlaytestError(fmt::format("{} is not a kind", kind.name()));
    hero_pools().enqueue(kind, 0);
}

void Playtest::surrender() {
    stage_state().player_surrend = true;
    const Room left_for_options = room_return().optmain_prevroom;
    if (current_room().name().starts_with("options") && left_for_options) enter(left_for_options);
}

} // namespace ossuvel
