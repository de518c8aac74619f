// Between two stages the bot reads its results, frees the special client, pays off what the shop threatens
// it with, and picks the first day that it has not yet done well.

#include "cycle/board.h"
#include "cycle/calendar_room.h"
#include "playtest/bot/bot.h"
#include "shell/prelude.h"
#include "state/calendar.h"

namespace ossuvel {
namespace {

bool press(const Bot& bot, Kind kind) {
    const Instance* button = first(kind);
    return button && (bot.by_pad ? bot.pad(pad_a) : bot.click(*button));
}

// The first day not yet done well; else the last day, or, where a damaged save has locked it, the last open
// one.
int stage_to_play() {
    int last_open = 1;
    for (int stage = 1; stage < last_calendar_stage; ++stage) {
        if (!can_be_played(stage)) continue;
        if (ss_calendar().of_stage(stage).ss_day_available != DayState::completed) return stage;
        last_open = stage;
    }
    return can_be_played(last_calendar_stage) ? last_calendar_stage : last_open;
}

bool pick_a_day(const Bot& bot) {
    const int stage = stage_to_play();
    if (const int weeks = week_of(stage) - ss_calendar().ss_current_week) {
        if (!bot.by_pad) return bot.click(week_arrow_zone(weeks > 0 ? 1 : -1).centre());
        return bot.pad(weeks > 0 ? PadButton::right_shoulder : PadButton::left_shoulder);
    }
    if (const int days = day_of(stage) - ss_calendar().ss_current_day) {
        if (!bot.by_pad) return bot.click(day_zone(day_of(stage)).centre());
        return bot.pad(days > 0 ? PadButton::right : PadButton::left);
    }
    return press(bot, "stageselect_playreplay"_kind);
}

bool go_round_the_cycle(const Bot& bot) {
    const MenuBoard* board = first<MenuBoard>();
    if (!board) return press(bot, "speciclient_cage"_kind);
    if (const Instance* pay_off = first("stagebonus_buy2button"_kind); pay_off && !board->takes_input())
        return bot.by_pad ? bot.pad(pad_y) : bot.click(*pay_off);
    if (!board->takes_input()) return true;
    if (current_room() == "stageselectroom"_room) return pick_a_day(bot);
    return press(bot, "stageend_nextbutton"_kind) || press(bot, "stagebonus_playnext"_kind) ||
           press(bot, "gamefinal_nextbutton"_kind);
}

const Bot::Lesson lesson(Skill::cycle, go_round_the_cycle);

} // namespace
} // namespace ossuvel
