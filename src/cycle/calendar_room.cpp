/*
 * Shows one week of the calendar and lets the player turn the weeks, choose a day and start it.
 * The choice is kept in ss_calendar(), not in the controller: on_update changes it through
 * turn_week and select_day, and the lines, the play button and on_draw read it afresh in every
 * frame, so nothing has to be refreshed after a change. The record lines and the play button share
 * can_be_played as their test of an open day. Pressing the play button passes the chosen stage to
 * stage_state() and goes to the playroom.
 */
#include "cycle/calendar_room.h"

#include <fmt/core.h>

#include "clients/pools.h"
#include "cycle/board.h"
#include "cycle/ranks.h"
#include "engine/registry.h"
#include "shell/music.h"
#include "shell/numbers.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Kind stageselect_pageweek = "stageselect_pageweek"_kind;
constexpr Kind stageselect_pageclients = "stageselect_pageclients"_kind;
constexpr Kind stageselect_pageskulls = "stageselect_pageskulls"_kind;
constexpr Kind stageselect_pagetime = "stageselect_pagetime"_kind;
constexpr Kind stageselect_pagemark = "stageselect_pagemark"_kind;
constexpr Kind stageselect_playreplay = "stageselect_playreplay"_kind;
constexpr Kind stageselect_playback = "stageselect_playback"_kind;

namespace row {
// Rows of tr_text_stageselect; they must follow the order of that table.
constexpr int week = 0;
constexpr int play = 2;
constexpr int replay = 3;
constexpr int clients = 4;
constexpr int skulls = 5;
constexpr int time = 6;
constexpr int mark = 7;
constexpr int time_unit = 9;
constexpr int back = 10;
constexpr int theme_day_locked = 11;
constexpr int week_locked = 12;
constexpr int week_hint = 13;
constexpr int theme_day_hint = 14;
} // namespace row

// ---- The selected day and its page ----

int selected_stage() {
    return stage_at(ss_calendar().ss_current_week, ss_calendar().ss_current_day);
}

const CalendarDay& selected_day() {
    return ss_calendar().of_stage(selected_stage());
}

const CalendarDay& shown_day(int day) {
    return ss_calendar().at(ss_calendar().ss_current_week, day);
}

bool is_locked(const CalendarDay& day) {
    return day.ss_day_available == DayState::locked;
}

// Rests on the order of DayState's values: every state from played upwards counts.
bool was_played(const CalendarDay& day) {
    return day.ss_day_available >= DayState::played;
}

// One mark below B among the days before the week's last is enough to keep its theme day shut.
// Other days never ask for marks.
bool wants_better_marks(int stage) {
    if (!is_theme_day(stage)) return false;
    for (int day = 1; day < days_per_week; ++day)
        if (ss_calendar().at(week_of(stage), day).ss_day_mark < Mark::b) return true;
    return false;
}

std::string week_line() {
    return tr_text_stageselect(row::week) + " " +
           styled(TextStyle::blue_wave, std::to_string(ss_calendar().ss_current_week));
}

// A locked first day stands for a locked week, as days open in order. That reason goes before the
// missing marks, and skulls_line makes the same two tests in the same order, so that its hint fits
// the reason given here.
std::string clients_line() {
    if (is_locked(shown_day(1))) return tr_text_stageselect(row::week_locked);
    if (wants_better_marks(selected_stage())) return tr_text_stageselect(row::theme_day_locked);
    const CalendarDay& day = selected_day();
    return fmt::format("{} {}/{}", tr_text_stageselect(row::clients), day.ss_day_clients,
                       day.ss_day_clientsmax);
}

std::string skulls_line() {
    if (is_locked(shown_day(1))) return tr_text_stageselect(row::week_hint);
    if (wants_better_marks(selected_stage())) return tr_text_stageselect(row::theme_day_hint);
    const CalendarDay& day = selected_day();
    // Both sorts of skulls go into one figure: 12 of 20 and 1 of 3 read 13/23.
    return fmt::format("{} {}/{}", tr_text_stageselect(row::skulls), day.ss_day_skulls + day.ss_day_bskulls,
                       day.ss_day_skullsmax + day.ss_day_bskullsmax);
}

// Never true together with awaits_records. On a day that cannot be played both are false, so its
// page shows neither records nor blanks.
bool shows_records() {
    return was_played(selected_day()) && can_be_played(selected_stage());
}

// An open day not played yet has no time and no mark: their lines wait blank on the panel.
bool awaits_records() {
    return !was_played(selected_day()) && can_be_played(selected_stage());
}

std::string best_time_line() {
    if (!shows_records()) return {};
    return tr_text_stageselect(row::time) + " " + number_text(selected_day().ss_day_time) +
           tr_text_stageselect(row::time_unit);
}

std::string best_mark_line() {
    if (!shows_records()) return {};
    return tr_text_stageselect(row::mark) + " " +
           styled(TextStyle::fiery, mark_letters(selected_day().ss_day_mark));
}

// Without a row the button is neither drawn nor pressed, which is why play_selected_day makes no
// check of its own.
std::optional<int> play_button_row() {
    if (!can_be_played(selected_stage())) return {};
    return was_played(selected_day()) ? row::replay : row::play;
}

void play_selected_day() {
    // The stage has to be set before the theme lists are generated and the room is left.
    stage_state().current_stage = selected_stage();
    if (is_theme_day(current_stage())) scrGlobalListsGenerator_Themes(current_stage());
    go_to_room(playroom);
}

// ---- The board ----

// Lights up on a newly chosen day, dims, and then pulses.
class SelectionGlow {
public:
    // Replaces the whole glow, so the phase starts again along with the opacity.
    void flare() { *this = SelectionGlow(1); }
    double opacity() const { return opacity_; }

    void update() {
        // The pulse runs from 0.09 to 0.29, below dimmed, so once begun it lasts until the next
        // flare. A pulse that rose above 0.3 would fall back into the dimming branch.
        if (opacity_ > dimmed) {
            ramp(opacity_, dimmed, 0.05);
        } else {
            phase_ = wrapped(phase_ + 18, 360);
            opacity_ = 0.19 + 0.1 * sin_degrees(phase_);
        }
    }

    explicit SelectionGlow(double opacity = 0) : opacity_(opacity) {}

private:
    static constexpr double dimmed = 0.3;

    double opacity_;
    // Starts the pulse near its crest: the first step gives 0.19 + 0.1 * sin(108) = 0.285, close
    // to the 0.3 where the dimming ends.
    double phase_ = 90;
};

class opt_stageselect : public MenuBoard {
public:
    static constexpr Kind id = "opt_stageselect"_kind;

    opt_stageselect() : MenuBoard("s_opt_stageselect"_sprite) {}

private:
    static constexpr Vec2 portrait_offset{380, 646};
    static constexpr Vec2 sticker_offset{0, 88};
    static constexpr Vec2 digit_offset{16, 0};
    static constexpr double arrow_nudge = 5;
    static constexpr double prompt_gap = 72;
    // Beside the first and the last day, clear of the selection's frame (60 to a side) by 8.
    static constexpr double day_prompt_gap = 112;
    // The frame laid under the one of the mark.
    static constexpr int blank_sticker = 10;
    static constexpr Vec2 time_line{635, 600};
    static constexpr Vec2 mark_line{635, 650};
    static constexpr Vec2 blank_drop{4, 26}; // under the letters' feet, from the first one's left

    void on_create() override {
        MenuBoard::on_create();
        scrGlobalListsGenerator();
        // A stage that was walked out on never reached its results, so its rival keeps the gain.
        forget_section(saves::boosted_rival);
        // Empties what was bought for the last stage, which the settlement reads as
        // DayPlay::bought, so that it does not count for the next one.
        stagebonus() = {};
        add_live_text(stageselect_pageweek, {240, 185}, week_grid, week_line);
        add_money_counter();
        add_button(stageselect_playreplay, seats::wide_right, tr_text_stageselect, play_button_row,
                   play_selected_day);
        // The seat's shortcut is Pad::b, which also makes this button answer the back key.
        add_button(
            stageselect_playback, seats::back, tr_text_stageselect, [] { return row::back; },
            [] { go_to_room("apocalypseroom"_room); });
        add_live_text(stageselect_pageclients, {635, 500}, day_page_grids[0], clients_line);
        add_live_text(stageselect_pageskulls, {635, 550}, day_page_grids[1], skulls_line);
        add_live_text(stageselect_pagetime, time_line, day_page_grids[2], best_time_line);
        add_live_text(stageselect_pagemark, mark_line, day_page_grids[3], best_mark_line);
    }

    void on_room_start() override {
        set_room_persistent(current_room(), false);
        scrMusicPlay(MusicMode::hub_quietly);
    }

    void on_update() override {
        // Moves the input gate on; without this call takes_input() would never become true. The
        // glow comes before the check, so it is animated while the board is still deaf.
        MenuBoard::on_update();
        glow_.update();
        if (!takes_input()) return;
        if (pointer_pressed_in(week_arrow_zone(1)) || take(Pad::right_shoulder)) turn_week(1);
        if (pointer_pressed_in(week_arrow_zone(-1)) || take(Pad::left_shoulder)) turn_week(-1);
        // Steps past either end of the week are turned down by select_day.
        if (take(Pad::right)) select_day(ss_calendar().ss_current_day + 1);
        if (take(Pad::left)) select_day(ss_calendar().ss_current_day - 1);
        for (int day = 1; day <= days_per_week; ++day)
            if (!gamepad_mode() && pointer_pressed_in(day_zone(day))) select_day(day);
    }

    // A locked week may be looked at; its page then says why it is shut. The day goes back to 1
    // because the one selected before may be locked in the new week, and select_day would never
    // have allowed it.
    static void turn_week(int step) {
        Calendar& calendar = ss_calendar();
        const int week = calendar.ss_current_week + step;
        if (week < 1 || week > Calendar::ss_lastweek) return;
        play_menu_click();
        calendar.ss_current_week = week;
        calendar.ss_current_day = 1;
        store(saves::current_week, week);
    }

    void select_day(int day) {
        int& selected = ss_calendar().ss_current_day;
        // The range is tested before shown_day is asked, so day 0 or 8 is never looked up. The day
        // already selected is left out, or each press on it would click and flare again. A theme
        // day that only lacks marks can be selected, so that its page can tell what it wants.
        if (day < 1 || day > days_per_week || day == selected || is_locked(shown_day(day))) return;
        play_menu_click();
        selected = day;
        store(saves::current_day, day);
        glow_.flare();
    }

    void on_draw(Canvas& canvas) override {
        // The wall and the board go first, as everything after them is painted on top.
        MenuBoard::on_draw(canvas);
        draw_rank(canvas, "s_stageselect_portraits_2"_sprite, save_slot().reaper_lvl,
                  position + portrait_offset);
        draw_arrow(canvas, -1, Pad::left_shoulder);
        draw_arrow(canvas, 1, Pad::right_shoulder);
        for (int day = 1; day <= days_per_week; ++day) draw_day(canvas, day);
        if (awaits_records())
            for (Vec2 line : {time_line, mark_line})
                canvas.sprite("s_stageselect_blank"_sprite, position + line + blank_drop);
        draw_pad_prompt(canvas, Pad::left, day_zone(1).centre() - Vec2{day_prompt_gap, 0});
        draw_pad_prompt(canvas, Pad::right, day_zone(days_per_week).centre() + Vec2{day_prompt_gap, 0});
    }

    static void draw_arrow(Canvas& canvas, int step, Pad shortcut) {
        const Rect zone = week_arrow_zone(step);
        const Vec2 outwards(step, 0);
        const double nudge = zone.contains(input().pointer) ? arrow_nudge : 0;
        // The picture faces the week before; for step 1 the negative horizontal scale mirrors it.
        canvas.sprite("s_stageselect_arrows"_sprite, zone.centre() + outwards * nudge,
                      {.scale = {-step * art_scale, art_scale}});
        draw_pad_prompt(canvas, shortcut, zone.centre() + outwards * prompt_gap);
    }

    void draw_day(Canvas& canvas, int number) const {
        const CalendarDay& day = shown_day(number);
        const Vec2 at = day_zone(number).centre();
        // The figure is the stage's number in the whole calendar, not the day of the week. It
        // always has two digits, so stage 9 reads 09, and there is no room for a third.
        const int stage = stage_at(ss_calendar().ss_current_week, number);
        const double ink = is_locked(day) ? 0.35 : 1;
        canvas.sprite("s_stageselect_numbers"_sprite, at - digit_offset, {.frame = stage / 10, .alpha = ink});
        canvas.sprite("s_stageselect_numbers"_sprite, at + digit_offset, {.frame = stage % 10, .alpha = ink});
        if (is_locked(day)) return;
        if (stage == selected_stage()) {
            // The glowing frame lies under the plain one, which stays at full strength while the
            // glow pulses.
            canvas.sprite("s_stageselect_rectangle"_sprite, at, {.frame = 1, .alpha = glow_.opacity()});
            canvas.sprite("s_stageselect_rectangle"_sprite, at);
        }
        // The sprite's frames must keep the order of DayState, as the stickers must keep that of
        // Mark.
        canvas.sprite("s_stageselect_circle"_sprite, at, {.frame = number_of(day.ss_day_available)});
        if (!was_played(day)) return;
        for (int layer : {blank_sticker, number_of(day.ss_day_mark)})
            canvas.sprite("s_stageselect_sticker"_sprite, at + sticker_offset, {.frame = layer});
    }

    SelectionGlow glow_;
};

} // namespace

Rect week_arrow_zone(int step) {
    return Rect::sized(board_corner + Vec2{step < 0 ? 170.0 : 670.0, 180}, {60, 60});
}

// Days count from 1, and at() throws for one outside the week. The gaps between the days are
// uneven, hence a table: day 1 begins at 360 + 190 = 550 in the room, day 2 at 675.
Rect day_zone(int day) {
    constexpr std::array<double, days_per_week> lefts{190, 315, 445, 575, 710, 840, 960};
    return Rect::sized(board_corner + Vec2{lefts.at(day - 1), 265}, {80, 100});
}

// The lock is a stored state, but the marks are looked up at each call, so a theme day becomes
// playable as soon as the last missing B is earned.
bool can_be_played(int stage) {
    return !is_locked(ss_calendar().of_stage(stage)) && !wants_better_marks(stage);
}

void register_calendar_room(Registry& registry) {
    // The parent kind lets the buttons find this controller with first<MenuBoard>() and ask
    // whether it takes input.
    registry.add<opt_stageselect>(MenuBoard::id);
    add_board_pieces(
        registry, {stageselect_pageweek, stageselect_pageclients, stageselect_pageskulls,
                   stageselect_pagetime, stageselect_pagemark, stageselect_playreplay, stageselect_playback});
    registry.add_room("stageselectroom"_room, {{opt_stageselect::id, board_corner}});
}

} // namespace ossuvel
