#pragma once

#include "cycle/day_sums.h"

namespace ossuvel {

struct SettledDay {
    DayPlay play;
    bool promoted = false;
};

// Pays and saves the calendar day that has just ended. Its mark and the whole changes of the reputations
// are left in onstage().
SettledDay settle_calendar_day();

} // namespace ossuvel
