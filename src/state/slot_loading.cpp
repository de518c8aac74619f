/*
 * Fills the in-memory records from the files of one save slot. open_save_slot clears the stage
 * records first, then reads the career, the fate mode and the calendar over whatever the last slot
 * left there. Two steps also write: checked_deck stores the deck it hands on, and load_calendar
 * opens the first day of a new game.
 */
#include "state/slot_loading.h"

#include <set>

#include "engine/random.h"
#include "state/fate_cards.h"
#include "state/frame_clock.h"
#include "state/hero_pools.h"
#include "state/onstage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

void reset_stage() {
    // Every way into a stage sets its real number.
    stage_state() = {.current_stage = last_calendar_stage};
    onstage() = {};
    hero_pools() = {};
    frame_clock().gamepause = Pause::running;
}

void load_career() {
    // The right side is built before it is assigned, so playersave outlives the reset. It has to,
    // since it says which slot is being read.
    save_slot() = {.playersave = save_slot().playersave,
                   .money = load(saves::money),
                   .reaper_lvl = load(saves::reaper_lvl),
                   .reaper_exp = load(saves::reaper_exp)};
    horsemen_rep() = {.onstage_hireman = load(saves::hireman)};
    for (const Horseman horseman : every<Horseman>) {
        horsemen_rep().rep[horseman] = load(saves::reputation(horseman));
    }
}

// A slot's deck is rid of duplicates, and shuffled, the first time it is opened.
std::vector<Card> checked_deck() {
    auto deck = load_deck();
    if (first_time(saves::deck_cleaned)) {
        // The set drops repeats but also sorts, so without the shuffle the deck would lie in card
        // order: 7, 3, 7 becomes 3, 7.
        const std::set distinct(deck.begin(), deck.end());
        deck.assign(distinct.begin(), distinct.end());
        rng().shuffle(deck);
    }
    store_deck(deck);
    return deck;
}

void load_fate_mode() {
    scrFateCardsInit();
    // The assignment yields the record itself, so fate is an alias of the freshly cleared state
    // and not a copy.
    FateState& fate = fate_state() = {};
    fate.upgrade_food.level = load(saves::food_upgrade);
    fate.upgrade_timer.level = load(saves::timer_upgrade);
    fate.onstage_food = load(saves::food);
    fate.fate_rep = load(saves::fate_rep);
    fate.fate_cards_enable_list = checked_deck();
    fate.fate_cards_full_list.assign(all_cards().begin(), all_cards().end());
    rng().shuffle(fate.fate_cards_full_list);
}

void load_day(int week, int day) {
    CalendarDay& best = ss_calendar().at(week, day);
    best.ss_day_available = load(saves::day_available(week, day));
    best.ss_day_clients = load(saves::day_clients(week, day));
    best.ss_day_skulls = load(saves::day_skulls(week, day));
    best.ss_day_bskulls = load(saves::day_bskulls(week, day));
    best.ss_day_time = load(saves::day_time(week, day));
    best.ss_day_mark = load(saves::day_mark(week, day));
}

void load_calendar() {
    constexpr auto first_day = saves::day_available(1, 1);
    // Must come before the loop, which reads this day like the others. A day that already has a
    // state keeps it.
    if (!is_stored(first_day)) store(first_day, DayState::open);

    // Stage 8 is read as week 2, day 1, and stage 49 as week 7, day 7.
    for (int stage = 1; stage <= last_calendar_stage; ++stage) load_day(week_of(stage), day_of(stage));
    ss_calendar().ss_current_week = load(saves::current_week);
    ss_calendar().ss_current_day = load(saves::current_day);
}

} // namespace

void open_save_slot() {
    const SaveBatch batch;
    reset_stage();
    load_career();
    load_fate_mode();
    load_calendar();
}

} // namespace ossuvel
