/*
 * Checks rules that are plain functions of their arguments or of a small state object, so no
 * engine, disk or fixture is needed. The cases sit on both sides of each boundary.
 */
#include <gtest/gtest.h>

#include "state/card.h"
#include "state/desk_theme.h"
#include "state/fate_state.h"
#include "state/stages.h"

namespace ossuvel {
namespace {

TEST(Stages, CareerPeriodsBeginWithTheThirdWeek) {
    // Stage 14 ends week 2 and is still period 1; stage 15 opens week 3 and period 2. From there
    // each week adds one until 50 reaches 7, where it stays, as stage 100 shows.
    const std::pair<int, int> cases[] = {{1, 1},  {14, 1}, {15, 2}, {42, 5},
                                         {43, 6}, {49, 6}, {50, 7}, {100, 7}};
    for (const auto& [stage, period] : cases) EXPECT_EQ(career_period(stage), period) << stage;
}

TEST(DeskThemes, WinterComesOnlyWhereNoThemeDoes) {
    using enum DeskTheme;
    EXPECT_EQ(desk_theme_for(21, egypt, true), pirate);
    EXPECT_EQ(desk_theme_for(22, egypt, false), classic);
    // At stage 0 winter replaces even a chosen theme, while at fate_stage it replaces only
    // classic.
    EXPECT_EQ(desk_theme_for(0, egypt, true), winter);
    EXPECT_EQ(desk_theme_for(fate_stage, egypt, true), egypt);
    EXPECT_EQ(desk_theme_for(fate_stage, classic, true), winter);
}

TEST(Cards, ExactlyTheQuestCardsSetASideQuest) {
    EXPECT_EQ(std::ranges::count_if(all_cards(), [](Card card) { return side_quest_of(card).has_value(); }),
              33);
    EXPECT_EQ(side_quest_of(Card{509})->task, QuestTask::wealth);
    EXPECT_EQ(side_quest_of(Card{509})->goal, 10);
}

TEST(Upgrades, PricesRoundDownFromTheInexactProduct) {
    FateState fate;
    fate.upgrade_food.level = 13;
    fate.upgrade_timer.level = 1;
    EXPECT_EQ(fate.upgrade_food.next_price(), 114);
    EXPECT_EQ(fate.upgrade_timer.next_price(), 52);
}

} // namespace
} // namespace ossuvel
