/*
 * Checks the reckoning at the end of a fate day as plain functions, without a running game. One
 * function turns a day and the cards in force into gains; the other turns a career, the day's
 * outcome and a gain into the next career.
 */
#include "fate/settlement.h"

#include <gtest/gtest.h>

namespace ossuvel {
namespace {

TEST(FateSettlement, Gains) {
    const std::set<Card> rewards{Card::food_reward, Card::skull_reward, Card::only_card};
    const struct {
        FateDay day;
        std::set<Card> cards;
        FateGains gains;
    } cases[] = {
        {{{6, 5, 6}, true, 7, 3}, {}, {12, 5, 0}},
        {{{2, 2, 2}, true, 5, 0}, rewards, {42, 1, 10}},
        {{{2, 2, 2}, false, 5, 4}, rewards, {5, 4, 0}},
        {{{2, 2, 2}, true, 5, 4, true}, rewards, {0, 0, 10}},
    };
    for (const auto& test : cases) EXPECT_EQ(gains_of(test.day, {.in_force = test.cards}), test.gains);
}

TEST(FateSettlement, TheLowestQuotaRisesFromPurgatoryToHell) {
    // Equal quotas rise from the last place to the first: 2 2 2, 2 2 3, 2 3 3, 3 3 3. The three
    // rises take quota_level to 4.
    FateCareer career{.quotas = {2, 2, 2}};
    EXPECT_EQ(career_after(career, false, 0), career);
    for (const PerDestination<int> next : {PerDestination<int>{2, 2, 3}, {2, 3, 3}, {3, 3, 3}}) {
        career = career_after(career, true, 0);
        EXPECT_EQ(career.quotas, next);
    }
    EXPECT_EQ(career.quota_level, 4);
}

TEST(FateSettlement, OneLevelADayAtTheMost) {
    // Level 1 needs 52: 40 + 11 stays at 51, while 40 + 12 moves up and starts again from 0. A
    // gain of 500 still buys one level and the surplus is dropped; level 139 does not rise.
    const struct {
        int level, experience, gain, next_level, next_experience;
    } cases[] = {
        {1, 40, 11, 1, 51}, {1, 40, 12, 2, 0}, {5, 0, 59, 5, 59}, {5, 0, 500, 6, 0}, {139, 0, 500, 139, 0}};
    for (const auto& test : cases) {
        const FateCareer career =
            career_after({.experience = test.experience, .level = test.level}, false, test.gain);
        EXPECT_EQ(career, (FateCareer{1, {}, test.gain, test.next_experience, test.next_level}));
    }
}

} // namespace
} // namespace ossuvel
