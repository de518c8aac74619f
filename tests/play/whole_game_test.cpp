// The whole game, played from the logo through real input only.

#include <map>

#include "engine/prelude.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr int frames_for_a_stage = 100'000;

void play_to_stage(TestGame& game, int stage) {
    game.autoplay([&] { return current_room() == "playroom"_room && current_stage() == stage; },
                  frames_for_a_stage);
}

std::map<std::string, std::string> files_of(const Storage& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.list()) files[name] = folder.read(name).value();
    return files;
}

class Campaign : public testing::TestWithParam<bool> {};

TEST_P(Campaign, GoesFromTheLogoThroughFiftyStagesToTheCredits) {
    TestGame game;
    if (GetParam()) game.use_pad();
    for (int stage = 1; stage <= final_stage; ++stage)
        ASSERT_NO_THROW(play_to_stage(game, stage)) << "stage " << stage;
    game.autoplay("creditsroom", frames_for_a_stage);
    game.autoplay("mainmenuroom");

    game.restart();
    game.load_slot();
    EXPECT_TRUE(load(saves::gamefinal));
    EXPECT_EQ(ss_calendar().of_stage(last_calendar_stage).ss_day_available, DayState::completed);
}

INSTANTIATE_TEST_SUITE_P(By, Campaign, testing::Bool(),
                         [](const auto& run) { return run.param ? "Pad" : "Mouse"; });

TEST(FirstWeekCampaign, TheSameSeedGivesTheSameSaveFiles) {
    const auto saves_after_a_week = [](std::uint64_t seed) {
        TestGame game({.seed = seed});
        play_to_stage(game, 8);
        return files_of(game.save_folder());
    };
    const auto first = saves_after_a_week(5);
    EXPECT_EQ(saves_after_a_week(5), first);
    EXPECT_NE(saves_after_a_week(6), first);
}

} // namespace
} // namespace ossuvel
