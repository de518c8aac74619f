/*
 * Autoplays one fate day from desk to results, comparing the saves at each stop with values worked
 * out from what was read before it.
 */
#include "play/fate_days.h"

#include "fate/settlement.h"
#include "state/onstage.h"
#include "state/saves.h"

namespace ossuvel {

int play_a_fate_day(TestGame& game) {
    const FateCareer before = load_fate_career();
    game.autoplay("fateroom");
    EXPECT_EQ(load_deck().size(), starting_deck().size() + before.level - 1);
    const double food = load(saves::food);
    const int money = load(saves::money);

    game.autoplay("playroom");
    // The day costs 10 food but never goes below zero: 25 leaves 15, 6 leaves 0.
    EXPECT_EQ(load(saves::food), std::max(food - 10, 0.0));
    EXPECT_EQ(fate_state().fc_max, before.quotas);
    game.autoplay("stageend_trigger");
    const Onstage day = onstage();
    const double food_left = fate_state().onstage_food;
    EXPECT_TRUE(fate_state().all_quotas_met());

    game.autoplay("fatestageendroom");
    const int smallest = std::ranges::min(before.quotas);
    // Smallest quota 5 with only skull_reward active pays 5 + 10 = 15, before skulls; the career
    // below gets 5 / 2 = 2, rounded down, plus the day's fate.
    const int reward = smallest + (active(Card::skull_reward) ? 10 : 0) + (active(Card::only_card) ? 25 : 0);
    EXPECT_EQ(load(saves::money), money + reward + day.onstage_skulls + day.onstage_b2skulls);
    EXPECT_EQ(load(saves::food), food_left + (active(Card::food_reward) ? 10 : 0));
    EXPECT_EQ(load_fate_career(), career_after(before, true, smallest / 2 + day.onstage_fate));
    return day.onstage_clients;
}

} // namespace ossuvel
