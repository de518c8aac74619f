#include "engine/engine.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

TEST(Scenery, WinterPutsTheFiresOutExceptOnThemeDays) {
    TestGame game({.date = {2026, 12, 24}});
    for (const auto& [stage, wintry] : {std::pair{6, true}, {7, false}}) {
        game.stage(stage);
        game.wait();
        EXPECT_EQ(exists("back_fire1"_kind), !wintry);
        EXPECT_EQ(exists("back_lava_bubble"_kind), !wintry);
        EXPECT_EQ(first("main_platefire"_kind)->sprite == "s_main_platefire_zima"_sprite, wintry);
    }
}

// Particles respawn and distant cabins come and go; none of it may pile up or ask for a missing frame.
TEST(Scenery, RunsForAMinuteWithoutGrowing) {
    TestGame game;
    game.stage(49);
    game.wait(600);
    const auto early = game.engine().draw_list().quads.size();
    game.wait(3000);
    EXPECT_LT(game.engine().draw_list().quads.size(), early + 60);
}

} // namespace
} // namespace ossuvel
