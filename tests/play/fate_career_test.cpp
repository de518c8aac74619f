/*
 * Plays six fate days in a row on one save slot, then restarts the game to check that the quotas,
 * the deck and the leaderboard scores were kept.
 */
#include "fate/settlement.h"
#include "play/fate_days.h"
#include "shell/store_services.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

class FateCampaign : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(FateCampaign, DayFollowsDay) {
    load_slot();
    store(saves::fate_mode, true);
    store(saves::fate_prologue_seen, true);
    store(saves::fate_exp, 50);
    load_slot();
    if (GetParam()) use_pad();

    std::vector<int> scores;
    for (int day = 0; day < 6; ++day) scores.push_back(play_a_fate_day(*this));
    autoplay("reaper_room1");

    restart();
    load_slot();
    EXPECT_EQ(load_fate_career().quotas, (PerDestination<int>{4, 4, 4}));
    // Each level adds one card, so a larger deck means the career has passed level 1.
    EXPECT_GT(load_deck().size(), starting_deck().size());
    store_services().request_top_scores(fate_leaderboard, 10);
    const auto board = store_services().take_top_scores().value();
    // The board lists the best first, and a missing day fails too, since the lengths must match.
    std::ranges::sort(scores, std::greater{});
    EXPECT_TRUE(std::ranges::equal(board, scores, {}, &LeaderboardEntry::score));
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByPad, FateCampaign, testing::Bool());

} // namespace
} // namespace ossuvel
