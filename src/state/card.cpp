/*
 * Keeps the table of all fate cards, built at compile time from runs of consecutive numbers, and
 * answers lookups in it. The searches are binary, so the series must stay in ascending order
 * without overlap.
 */
#include "state/card.h"

#include <algorithm>
#include <array>

#include "state/enums.h"

namespace ossuvel {
namespace {

struct Series {
    Card first;
    Card last;
};

constexpr Series starting_series{Card::no_demons, Card::double_skulls};

constexpr Series card_series[] = {
    starting_series,
    {Card::collateral_damage, Card::crabs},
    {Card::lava_tide, Card::wildcard},
    {Card::gunman, Card::wrong_sends_rewind},
    {Card::hunger_catastrophe, Card::no_fridge},
    {Card::war_catastrophe, Card::untimed_catastrophe},
    {Card::plague_catastrophe, Card::double_quota},
};

constexpr auto cards = [] {
    std::array<Card, card_count> all{};
    auto next = all.begin();
    for (const auto [first, last] : card_series) {
        for (int number = number_of(first); number <= number_of(last); ++number) *next++ = Card{number};
    }
    return all;
}();
// Catches a card_count that is too large, which would leave zeros at the end. One too small
// already fails to compile, as the fill would run past the array.
static_assert(cards.back() == Card::double_quota);

// Each task has three cards in a row, one for each goal.
constexpr std::array quest_goals{5, 10, 15};

constexpr std::pair<QuestTask, Card> easiest_quests[] = {
    {QuestTask::heaven, Card::quest_heaven_5},       {QuestTask::hell, Card::quest_hell_5},
    {QuestTask::purgatory, Card::quest_purgatory_5}, {QuestTask::crosses, Card::quest_crosses_5},
    {QuestTask::inhead, Card::quest_inhead_5},       {QuestTask::food, Card::quest_food_5},
    {QuestTask::wealth, Card::quest_wealth_5},       {QuestTask::weapons, Card::quest_weapons_5},
    {QuestTask::crowns, Card::quest_crowns_5},       {QuestTask::booze, Card::quest_booze_5},
    {QuestTask::masks, Card::quest_masks_5},
};

} // namespace

std::span<const Card> all_cards() {
    return cards;
}

std::span<const Card> starting_deck() {
    return cards_between(starting_series.first, starting_series.last);
}

std::span<const Card> cards_between(Card first, Card last) {
    // The span views the static table and stays valid. first must not lie above last, or the two
    // ends could cross.
    return {std::ranges::lower_bound(cards, first), std::ranges::upper_bound(cards, last)};
}

std::optional<Card> card_numbered(int number) {
    // The numbers have gaps between series: 141 and 200 are cards, 150 is not and gives nothing.
    if (!std::ranges::binary_search(cards, Card{number})) return std::nullopt;
    return Card{number};
}

std::optional<SideQuest> side_quest_of(Card card) {
    for (const auto& [task, easiest] : easiest_quests) {
        // The rank is the distance from the task's easiest card. For quest_hell_10, 135 - 134
        // gives rank 1 and a goal of 10; measured from heaven's 131 it is 4, which is out of
        // range.
        const int rank = number_of(card) - number_of(easiest);
        if (rank >= 0 && rank < std::ssize(quest_goals)) return SideQuest{task, quest_goals[rank]};
    }
    return std::nullopt;
}

} // namespace ossuvel
