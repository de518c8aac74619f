// The whole game, played from the logo through real input only: the fifty stages, the credits, then the
// same slot switched to the fate mode for ten days with shopping at home between them.

#include <map>

#include "engine/prelude.h"
#include "frontend/slots.h"
#include "play/whole_game.h"
#include "state/input_state.h"

namespace ossuvel {
namespace {

std::map<std::string, std::string> files_of(const Storage& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.list()) files[name] = folder.read(name).value();
    return files;
}

class Campaign : public testing::TestWithParam<bool> {};

TEST_P(Campaign, GoesFromTheLogoThroughFiftyStagesAndTheCreditsToTenFateDays) {
    TestGame game;
    if (GetParam()) game.plug_in_pad();
    ASSERT_NO_FATAL_FAILURE(play_the_whole_game(game));
    EXPECT_EQ(input_state().egamepad, GetParam()); // the pad's game left the title with it

    // Game select shows the slot in the fate mode, at its fate level.
    game.restart();
    game.autoplay("gameselectroom");
    const auto* slot = first<gameselect_reaper_parent>("gameselect_reaper1"_kind);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->plays_fate_mode());
    EXPECT_EQ(slot->counter(), fmt::format("{:03}", 1 + fate_days));
}

INSTANTIATE_TEST_SUITE_P(By, Campaign, testing::Bool(),
                         [](const auto& run) { return run.param ? "Pad" : "Mouse"; });

TEST(WholeCampaign, TheSameSeedGivesTheSameSaveFiles) {
    const auto saves_after_the_game = [](std::uint64_t seed) {
        TestGame game({.seed = seed});
        play_the_whole_game(game);
        return files_of(game.save_folder());
    };
    const auto first = saves_after_the_game(5);
    EXPECT_EQ(saves_after_the_game(5), first);
}

TEST(FirstWeekCampaign, AnotherSeedGivesOtherSaveFiles) {
    const auto saves_after_a_week = [](std::uint64_t seed) {
        TestGame game({.seed = seed});
        play_to_stage(game, 8);
        return files_of(game.save_folder());
    };
    EXPECT_NE(saves_after_a_week(5), saves_after_a_week(6));
}

} // namespace
} // namespace ossuvel
