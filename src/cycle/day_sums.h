#pragma once

// What a calendar day comes to, as sums.

#include <optional>

#include "state/calendar.h"
#include "state/horsemen.h"
#include "state/onstage.h"
#include "state/stagebonus.h"

namespace ossuvel {

// One play of a day, and how the calendar stood before it.
struct DayPlay {
    CalendarDay day;
    Onstage results;
    StageBonus bought;
    bool newest_day = false; // the day after it was still locked
    bool surrendered = false;
    Horseman hired = Horseman::death;
    std::optional<Horseman> favoured; // by a story client

    bool all_served() const { return results.onstage_clients >= day.ss_day_clientsmax; }
    bool success() const { return all_served() && !surrendered; }
    bool completed_before() const { return day.ss_day_available == DayState::completed; }
};

// By the time if all were served, else by how many were.
Mark mark_of(const DayPlay& play);
// Only a first play earns any.
int experience_of(const DayPlay& play);
// The day's skulls as the report counts them, whether or not they were paid before.
int skulls_earned(const DayPlay& play);
int money_paid(const DayPlay& play);
// The day with its state and records brought up to date.
CalendarDay day_after(const DayPlay& play);

bool pays_extra_skulls(const DayPlay& play);
bool pays_extra_reputation(const DayPlay& play);
// `loserhorsemen` is the rival who gains if the day was no success.
PerHorseman<int> reputation_changes(const DayPlay& play, Horseman loserhorsemen);

} // namespace ossuvel
