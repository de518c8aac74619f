#include "fate/settlement.h"
#include "shell/store_services.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

class FateCampaign : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // From the home to the results, checking what is saved on the way. Returns the clients served.
    int play_a_day() {
        const FateCareer before = load_fate_career();
        autoplay("fateroom");
        EXPECT_EQ(load_deck().size(), starting_deck().size() + before.level - 1);
        const double food = load(saves::food);
        const int money = load(saves::money);

        autoplay("playroom");
        EXPECT_EQ(load(saves::food), std::max(food - 10, 0.0));
        EXPECT_EQ(fate_state().fc_max, before.quotas);
        autoplay("stageend_trigger");
        const Onstage day = onstage();
        const double food_left = fate_state().onstage_food;
        EXPECT_TRUE(fate_state().all_quotas_met());

        autoplay("fatestageendroom");
        const int smallest = std::ranges::min(before.quotas);
        const int reward =
            smallest + (active(Card::skull_reward) ? 10 : 0) + (active(Card::only_card) ? 25 : 0);
        EXPECT_EQ(load(saves::money), money + reward + day.onstage_skulls + day.onstage_b2skulls);
        EXPECT_EQ(load(saves::food), food_left + (active(Card::food_reward) ? 10 : 0));
        EXPECT_EQ(load_fate_career(), career_after(before, true, smallest / 2 + day.onstage_fate));
        return day.onstage_clients;
    }
};

TEST_P(FateCampaign, DayFollowsDay) {
    load_slot();
    store(saves::fate_mode, true);
    store(saves::fate_prologue_seen, true);
    store(saves::fate_exp, 50);
    load_slot();
    if (GetParam()) use_pad();

    std::vector<int> scores;
    for (int day = 0; day < 6; ++day) scores.push_back(play_a_day());
    autoplay("reaper_room1");

    restart();
    load_slot();
    EXPECT_EQ(load_fate_career().quotas, (PerDestination<int>{4, 4, 4}));
    EXPECT_GT(load_deck().size(), starting_deck().size());
    store_services().request_top_scores(fate_leaderboard, 10);
    const auto board = store_services().take_top_scores().value();
    std::ranges::sort(scores, std::greater{});
    EXPECT_TRUE(std::ranges::equal(board, scores, {}, &LeaderboardEntry::score));
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByPad, FateCampaign, testing::Bool());

} // namespace
} // namespace ossuvel
