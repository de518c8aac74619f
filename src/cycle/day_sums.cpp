/*
 * Reckons what a played day is worth: its mark, experience, skulls, money, reputations and new
 * record. Each function works from a DayPlay, whose day is the record before this play, and
 * returns its result without changing the calendar or the save. day_after applies the day's
 * limits, and money_paid pays the difference it makes, so skulls already paid for are not paid
 * again.
 */
#include "cycle/day_sums.h"

#include <algorithm>

namespace ossuvel {
namespace {

constexpr double par_seconds_per_client = 2;
constexpr double seconds_per_mark = 15;
constexpr int failing_marks = 6; // E to C+
constexpr int experience_per_mark = 10;

constexpr int rival_wage = 20;
constexpr int extra_skulls = 10;

constexpr int reputation_wage = 150;
constexpr int extra_reputation = 100;
constexpr int favour = 5;

// Bought seconds widen the limits in proportion to the stage's timer. With 10 clients and none
// bought the par is 20 seconds: under 35 gives A+ if onstage_markaplus is set, under 50 A, under
// 65 B+, and anything slower B.
Mark mark_by_time(const DayPlay& play) {
    const double stretch = 1 + play.bought.extra_seconds() / play.day.ss_day_stagetimer;
    const auto within = [&](int steps) {
        const double par = par_seconds_per_client * play.day.ss_day_clientsmax;
        return play.results.onstage_time < (par + steps * seconds_per_mark) * stretch;
    };
    if (within(1) && play.results.onstage_markaplus) return Mark::a_plus;
    if (within(2)) return Mark::a;
    return within(3) ? Mark::b_plus : Mark::b;
}

// Starts at the best failing mark and steps down until enough clients were served. Of 12 clients
// the marks 5 to 1 need 10, 8, 6, 4 and 2, so 9 served give mark 4.
Mark mark_by_clients(const DayPlay& play) {
    int mark = failing_marks - 1;
    while (mark > 0 && play.results.onstage_clients < mark * play.day.ss_day_clientsmax / failing_marks)
        --mark;
    return Mark{mark};
}

int bonus_skulls(const DayPlay& play) {
    return play.all_served() ? play.results.onstage_bskulls : 0;
}

// Death pays for results; his rivals pay for the day.
int wage_in_reputation(const DayPlay& play) {
    const bool earned =
        play.hired == Horseman::death ? play.success() && !play.completed_before() : play.newest_day;
    return (earned ? reputation_wage : 0) + (pays_extra_reputation(play) ? extra_reputation : 0);
}

} // namespace

Mark mark_of(const DayPlay& play) {
    return play.all_served() ? mark_by_time(play) : mark_by_clients(play);
}

int experience_of(const DayPlay& play) {
    // Only the first play of a day counts: mark 5 gives 10 * (5 + 1) = 60, a replay nothing.
    return play.day.ss_day_available == DayState::open ? experience_per_mark * (number_of(mark_of(play)) + 1)
                                                       : 0;
}

// Limited by the day's maximum, not by what is left of it, so unlike money_paid it counts skulls
// again on a replay.
int skulls_earned(const DayPlay& play) {
    return std::min(play.results.onstage_skulls, play.day.ss_day_skullsmax) + bonus_skulls(play);
}

int money_paid(const DayPlay& play) {
    const CalendarDay after = day_after(play);
    // With 15 of 20 skulls on record, a play that brings 12 pays 5.
    const int still_owed =
        after.ss_day_skulls - play.day.ss_day_skulls + after.ss_day_bskulls - play.day.ss_day_bskulls;
    const bool rival_pays = play.newest_day && play.hired != Horseman::death;
    return still_owed + play.results.onstage_b2skulls + (rival_pays ? rival_wage : 0) +
           (pays_extra_skulls(play) ? extra_skulls : 0);
}

CalendarDay day_after(const DayPlay& play) {
    CalendarDay day = play.day;
    const Onstage& results = play.results;
    day.ss_day_available =
        play.all_served() || play.completed_before() ? DayState::completed : DayState::played;
    // The latest time until the day has been completed, and the best from then on.
    if (day.ss_day_clients < day.ss_day_clientsmax) {
        day.ss_day_time = results.onstage_time;
    } else if (play.all_served()) {
        day.ss_day_time = std::min(day.ss_day_time, results.onstage_time);
    }
    day.ss_day_clients =
        std::max(day.ss_day_clients, std::min(results.onstage_clients, day.ss_day_clientsmax));
    day.ss_day_skulls = std::min(day.ss_day_skulls + results.onstage_skulls, day.ss_day_skullsmax);
    day.ss_day_bskulls = std::min(day.ss_day_bskulls + bonus_skulls(play), day.ss_day_bskullsmax);
    day.ss_day_mark = std::max(day.ss_day_mark, mark_of(play));
    return day;
}

bool pays_extra_skulls(const DayPlay& play) {
    return play.bought.bonusact[Bonus::extra_skulls] && play.all_served();
}

bool pays_extra_reputation(const DayPlay& play) {
    return play.bought.bonusact[Bonus::extra_reputation] && (play.hired != Horseman::death || play.success());
}

// The drift goes to loserhorsemen only on failure, the favour only on the first success. Changes
// add up: if the hired horseman is also the favoured one, a first success with the bonus brings
// him 150 + 100 + 10.
PerHorseman<int> reputation_changes(const DayPlay& play, Horseman loserhorsemen) {
    PerHorseman<int> changes = play.results.rep_change;
    changes[play.hired] += wage_in_reputation(play);
    if (!play.success()) {
        changes[loserhorsemen] += play.bought.rival_drift();
    } else if (play.favoured && !play.completed_before()) {
        changes[*play.favoured] += play.bought.bonusact[Bonus::extra_reputation] ? 2 * favour : favour;
    }
    return changes;
}

} // namespace ossuvel
