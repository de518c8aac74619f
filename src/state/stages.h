#pragma once

#include <algorithm>

// How stages are numbered: 1 to 49 are the days of a calendar of seven weeks, then come two of their own.

namespace ossuvel {

inline constexpr int days_per_week = 7;
inline constexpr int calendar_weeks = 7;
inline constexpr int last_calendar_stage = calendar_weeks * days_per_week;
inline constexpr int final_stage = 50;
inline constexpr int fate_stage = 100;
inline constexpr int first_purgatory_stage = 8;

constexpr bool is_calendar_stage(int stage) {
    return stage >= 1 && stage <= last_calendar_stage;
}

// The seventh day of a week, with clients and music of its own.
constexpr bool is_theme_day(int stage) {
    return is_calendar_stage(stage) && stage % days_per_week == 0;
}

// Weeks and days count from 1.
constexpr int week_of(int stage) {
    return (stage + days_per_week - 1) / days_per_week;
}

constexpr int day_of(int stage) {
    return stage - (week_of(stage) - 1) * days_per_week;
}

constexpr int stage_at(int week, int day) {
    return (week - 1) * days_per_week + day;
}

// The span that calls and catastrophes are tallied by: 1 for the first two weeks, one more for each later
// week, 7 beyond the calendar.
constexpr int career_period(int stage) {
    return std::clamp(week_of(stage) - 1, 1, 7);
}

} // namespace ossuvel
