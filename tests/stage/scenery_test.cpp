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

} // namespace
} // namespace ossuvel
