/*
 * Turns the play of a calendar day into lasting changes of the calendar, the reputations, the
 * money and the experience. settle_calendar_day first gathers everything the sums need into one
 * DayPlay, and each later step works from it while it changes the live state and the save. The
 * gathering has to come first, because the steps overwrite what it reads: the day's record, the
 * lock of the next day and the hired horseman.
 */
#include "cycle/day_settlement.h"

#include "cycle/ranks.h"
#include "engine/random.h"
#include "shell/achievements.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

DayState state_of(int stage) {
    return ss_calendar().of_stage(stage).ss_day_available;
}

// The last day has none after it, and is the newest until it is completed, like every seventh day.
bool is_newest_day(int stage) {
    if (stage == last_calendar_stage) return state_of(stage) != DayState::completed;
    return state_of(stage + 1) == DayState::locked;
}

DayPlay play_of(int stage) {
    return {.day = ss_calendar().of_stage(stage),
            .results = onstage(),
            .bought = stagebonus(),
            .newest_day = is_newest_day(stage),
            .surrendered = stage_state().player_surrend,
            .hired = horsemen_rep().onstage_hireman,
            .favoured = load(saves::uniq16_horseman)};
}

// An unpaid penalty cannot be sat out on an older day, until no newer one is left.
void settle_shop(const DayPlay& play) {
    if (play.newest_day || state_of(last_calendar_stage) == DayState::completed ||
        load(saves::penalty1bought)) {
        forget(saves::penalty1);
        forget(saves::penalty1bought);
    }
    if (pays_extra_skulls(play)) add(saves::bonus_payouts(Bonus::extra_skulls));
    if (pays_extra_reputation(play)) add(saves::bonus_payouts(Bonus::extra_reputation));
}

// Any play opens the next day of the week, but only a completed seventh day opens the next week.
void open_next_day(int stage, const DayPlay& play) {
    const int next = std::min(stage + 1, last_calendar_stage);
    // Never goes back: replaying stage 3 with 10 saved keeps 10. It is raised even if the next day
    // then stays locked.
    save_slot().last_stage = std::max(load(saves::last_stage), next);
    store(saves::last_stage, save_slot().last_stage);
    // On the last day next is the day itself, which is not locked, so nothing is opened.
    if (state_of(next) != DayState::locked || (is_theme_day(stage) && !play.all_served())) return;
    Calendar& calendar = ss_calendar();
    calendar.of_stage(next).ss_day_available = DayState::open;
    // Moves the selection too, so that the calendar comes up on the new day.
    calendar.ss_current_week = week_of(next);
    calendar.ss_current_day = day_of(next);
    store(saves::day_available(week_of(next), day_of(next)), DayState::open);
}

void keep_records(int stage, const DayPlay& play) {
    // The assignment yields the calendar's own entry, so after is the new record, while play.day
    // has to be still the old one for the comparison of marks below.
    const CalendarDay& after = ss_calendar().of_stage(stage) = day_after(play);
    const int week = week_of(stage);
    const int day = day_of(stage);
    store(saves::day_available(week, day), after.ss_day_available);
    store(saves::day_time(week, day), after.ss_day_time);
    store(saves::day_clients(week, day), after.ss_day_clients);
    store(saves::day_skulls(week, day), after.ss_day_skulls);
    // Without all clients served no bonus skulls are added, so the stored number still holds.
    if (play.all_served()) store(saves::day_bskulls(week, day), after.ss_day_bskulls);
    if (after.ss_day_mark > play.day.ss_day_mark) store(saves::day_mark(week, day), after.ss_day_mark);
}

void settle_horsemen(const DayPlay& play) {
    // Has to be read before the section is forgotten.
    const std::optional<Horseman> boosted = load(saves::boosted_rival);
    forget_section(saves::boosted_rival);
    onstage().rep_change = reputation_changes(play, rng().pick(rival_horsemen));
    for (Horseman horseman : every<Horseman>) {
        // The boosted rival had his drift in advance, so it is taken off here, while rep_change
        // keeps the whole change for display. With a drift of 30 and a lost day that favours him,
        // rep_change gains 30 and his reputation nothing more.
        const int taken_back = horseman == boosted ? play.bought.rival_drift() : 0;
        add_reputation(horseman, onstage().rep_change[horseman] - taken_back);
    }
    // A hired rival is let go after the newest day only. The money is reckoned later, but from
    // play.hired.
    if (play.newest_day) horsemen_rep().onstage_hireman = Horseman::death;
    store(saves::hireman, horsemen_rep().onstage_hireman);
}

// One level at the most. True if it was gained.
bool gain_experience(int experience) {
    // Experience beyond the level is carried over, and at the highest level it goes on growing.
    SaveSlot& career = save_slot();
    career.reaper_exp += experience;
    const bool promoted = career.reaper_exp >= exp_per_reaper_lvl && career.reaper_lvl < max_reaper_lvl;
    if (promoted) {
        career.reaper_exp -= exp_per_reaper_lvl;
        store(saves::reaper_lvl, ++career.reaper_lvl);
        const int tier = rank_tier(career.reaper_lvl);
        if (career.reaper_lvl == top_level_of_tier.at(tier)) post(offset(Achievement::promotion1, tier));
    }
    store(saves::reaper_exp, career.reaper_exp);
    return promoted;
}

} // namespace

SettledDay settle_calendar_day() {
    const SaveBatch batch;
    const int stage = current_stage();
    // Taken before open_next_day, after which this day would no longer be the newest and a rival
    // would not pay for it.
    const DayPlay play = play_of(stage);
    onstage().onstage_mark = mark_of(play);
    settle_shop(play);
    keep_records(stage, play);
    open_next_day(stage, play);
    settle_horsemen(play);
    add_money(money_paid(play));
    const bool promoted = gain_experience(experience_of(play));
    store_achios();
    return {play, promoted};
}

} // namespace ossuvel
