#pragma once

// The review that closes the game: the career, page by page, as points and a grade.

#include <map>
#include <string>
#include <vector>

#include "state/saves.h"

namespace ossuvel {

// Calls and catastrophes count by the periods of the calendar.
inline constexpr int reviewed_periods = 6;

struct Career {
    PerHorseman<int> reputations;
    int quests = 0;
    std::array<int, reviewed_periods> calls{};
    std::array<int, reviewed_periods> catastrophes{};
    int crates = 0;
    int hell_stages = 0;
    int mark_sum = 0; // of all the days
    int level = 0;
    std::optional<Ending> final_stage;
    std::map<int, Ending> stories; // by the story client's number
};

Career load_career();

// A page's number is also its row in the text table.
namespace review_page {
inline constexpr int cover = 1;
inline constexpr int horsemen = 2;
inline constexpr int calls = 3;
inline constexpr int catastrophes = 4;
inline constexpr int crates = 5;
inline constexpr int hell_stages = 6;
inline constexpr int marks = 7;
inline constexpr int rank = 8;
inline constexpr int final_stage_won = 9;
inline constexpr int final_stage_lost = 10;
} // namespace review_page

struct ReviewPage {
    int number = 0;
    int points = 0; // may be negative

    bool operator==(const ReviewPage&) const = default;
};

// The pages that this career has something for, in order.
std::vector<ReviewPage> review_of(const Career& career);

// Every quest taken raises what Death's reputation counts for.
double quest_factor(const Career& career);
int points_from_death(const Career& career);
Mark average_mark(const Career& career);
// The lower of the grades that the marks and the score deserve.
Mark final_grade(const Career& career, int score);

} // namespace ossuvel
