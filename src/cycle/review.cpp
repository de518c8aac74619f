/*
 * Reads a career out of the saves and turns it into review pages with points, and into a final
 * grade. load_career does the reading and fills a Career; the scoring functions work from that
 * value alone. review_of adds the pages in the order they are shown, while final_grade weighs a
 * score from its caller against the day marks.
 */
#include "cycle/review.h"

#include <cmath>

namespace ossuvel {
namespace {

constexpr int top_mark = number_of(Mark::a_plus);
constexpr int score_for_top_grade = 8000;
constexpr int full_page = 100; // points
constexpr int counted_per_period = 5;
constexpr int many = 10;
constexpr int points_for_a_few = 20;
constexpr int points_for_all_marks = 200;
constexpr int points_per_level = 10;

struct StoryPage {
    int client;
    Ending ending;
    ReviewPage page;
};

using enum Ending;
// Pages follow the order of these rows. A client and ending without a row, such as client 1 with a
// bad one, gets no page.
constexpr StoryPage story_pages[] = {
    {1, good, {20, 50}},   {2, good, {21, -50}}, {3, good, {22, 60}},  {3, bad, {23, -50}},
    {7, good, {24, 60}},   {9, good, {25, 60}},  {11, good, {26, 60}}, {12, good, {27, 100}},
    {13, good, {28, 60}},  {13, bad, {29, 60}},  {14, good, {30, 60}}, {14, bad, {31, -100}},
    {15, bad, {32, -100}}, {15, good, {33, 60}}, {16, good, {34, 60}}, {16, bad, {35, 60}},
    {17, good, {36, 60}},  {18, good, {37, 60}},
};

// Steady work counts for more than one busy week.
int points_by_period(const std::array<int, reviewed_periods>& counts) {
    // Twelve calls in one period count as 5 and give 100 * 5 / 30 = 16 points; two in each of the
    // six count as 12 and give 40.
    int counted = 0;
    for (int count : counts) counted += std::min(count, counted_per_period);
    return full_page * counted / (counted_per_period * reviewed_periods);
}

// Zero makes review_of leave the page out; 1 to 9 give 20 points, and 10 or more give 100.
int points_by_count(int count) {
    if (count == 0) return 0;
    return count >= many ? full_page : points_for_a_few;
}

int points_from_horsemen(const Career& career) {
    int points = points_from_death(career);
    for (Horseman rival : rival_horsemen) points -= career.reputations[rival];
    return points;
}

} // namespace

Career load_career() {
    Career career;
    for (Horseman horseman : every<Horseman>)
        career.reputations[horseman] = load(saves::reputation(horseman));
    career.quests = load(saves::quests_done);
    for (int period = 1; period <= reviewed_periods; ++period) {
        career.calls[period - 1] = load(saves::reapercall1count(period));
        career.catastrophes[period - 1] = load(saves::catast1count(period));
    }
    career.crates = load(saves::crates_opened);
    career.hell_stages = load(saves::hellevent1count);
    for (int stage = 1; stage <= last_calendar_stage; ++stage)
        career.mark_sum += number_of(load(saves::day_mark(week_of(stage), day_of(stage))));
    career.level = load(saves::reaper_lvl);
    career.final_stage = load(saves::final_stage_ending);
    // A client with two rows is read twice, to the same result; one with no saved ending gets no
    // entry.
    for (const StoryPage& story : story_pages)
        if (const auto ending = load(saves::uniq_done(story.client))) career.stories[story.client] = *ending;
    return career;
}

std::vector<ReviewPage> review_of(const Career& career) {
    using namespace review_page;
    std::vector<ReviewPage> pages{{cover, 0}, {horsemen, points_from_horsemen(career)}};
    for (const ReviewPage page : {ReviewPage{calls, points_by_period(career.calls)},
                                  ReviewPage{catastrophes, points_by_period(career.catastrophes)},
                                  ReviewPage{crates, points_by_count(career.crates)},
                                  ReviewPage{hell_stages, points_by_count(career.hell_stages)}})
        if (page.points > 0) pages.push_back(page);
    // Top marks on all the days give the full 200. Dividing first would round almost any lesser
    // share down to nothing.
    pages.push_back({marks, points_for_all_marks * career.mark_sum / (top_mark * last_calendar_stage)});
    pages.push_back({rank, points_per_level * career.level});
    if (career.final_stage == good) pages.push_back({final_stage_won, 2 * full_page});
    if (career.final_stage == bad) pages.push_back({final_stage_lost, -full_page});
    for (const StoryPage& story : story_pages) {
        const auto told = career.stories.find(story.client);
        if (told != career.stories.end() && told->second == story.ending) pages.push_back(story.page);
    }
    return pages;
}

double quest_factor(const Career& career) {
    return 1 + 0.02 * career.quests;
}

int points_from_death(const Career& career) {
    // With 25 quests the factor is 1.5, so a reputation of 101 gives 151.5 and counts as 151.
    const double points = std::floor(career.reputations[Horseman::death] * quest_factor(career));
    // Capped before the cast, since converting a double beyond int's range is undefined.
    return static_cast<int>(std::min(points, SaveRange{}.high));
}

Mark average_mark(const Career& career) {
    return Mark{career.mark_sum / last_calendar_stage};
}

Mark final_grade(const Career& career, int score) {
    // Integer division rounds down: 7999 falls one grade short of the top, and a score above 8000
    // earns no more than 8000.
    return std::min(average_mark(career),
                    Mark{top_mark * std::min(score, score_for_top_grade) / score_for_top_grade});
}

} // namespace ossuvel
