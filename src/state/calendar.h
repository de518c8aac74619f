#pragma once

#include "engine/records.h"
#include "state/enums.h"
#include "state/stages.h"

namespace ossuvel {

enum class Mark { e, e_plus, d, d_plus, c, c_plus, b, b_plus, a, a_plus };

template <>
inline constexpr int enum_count<Mark> = 10;

constexpr std::string_view mark_letters(Mark mark) {
    return EnumTable<Mark, std::string_view>{"E", "E+", "D", "D+", "C", "C+", "B", "B+", "A", "A+"}[mark];
}

enum class DayState { locked, open, played, completed };

template <>
inline constexpr int enum_count<DayState> = 4;

// Stands for the time of a day that has none yet.
inline constexpr double no_day_time = 666;

// One day of the calendar: what it asks, and the player's best on it.
struct CalendarDay {
    DayState ss_day_available = DayState::locked;
    int ss_day_clientsmax = 30;
    int ss_day_clients = 0;
    int ss_day_skullsmax = 30;
    int ss_day_skulls = 0; // paid out so far
    int ss_day_bskullsmax = 15;
    int ss_day_bskulls = 0; // bonus skulls paid out so far
    double ss_day_stagetimer = 300;
    double ss_day_time = no_day_time;
    Mark ss_day_mark = Mark::e;
};

// The calendar of the stage select ("ss").
class Calendar {
public:
    Calendar() {
        constexpr std::array<int, calendar_weeks> clients_by_week{30, 35, 40, 45, 45, 45, 50};
        for (int stage = 1; stage <= last_calendar_stage; ++stage) {
            of_stage(stage).ss_day_clientsmax = clients_by_week[week_of(stage) - 1];
        }
        of_stage(1).ss_day_available = DayState::open;
    }

    CalendarDay& of_stage(int stage) { return days_.at(stage - 1); }
    CalendarDay& at(int week, int day) { return of_stage(stage_at(week, day)); }

    static constexpr int ss_lastweek = calendar_weeks;
    int ss_current_week = 1; // the day that the stage select shows
    int ss_current_day = 1;

private:
    std::array<CalendarDay, last_calendar_stage> days_;
};

inline Calendar& ss_calendar() {
    return record<Calendar>();
}

} // namespace ossuvel
