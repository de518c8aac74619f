#include "shell/controls.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

using Title = GameTest;

TEST_F(Title, FollowsTheLogoAndIgnoresInputUntilItsDarknessLifts) {
    EXPECT_EQ(until("mainmenuroom"), 180);
    EXPECT_EQ(until("effect_go_hell"), 26);
    EXPECT_EQ(until("effect_go_heaven"), 25);
    wait(139);
    key('a');
    EXPECT_EQ(current_room(), "mainmenuroom"_room);
    wait();
    key('a');
    EXPECT_EQ(current_room(), "gameselectroom"_room);
}

TEST_F(Title, OnlyAPadButtonAllowsGamepadMode) {
    input().standard_pad.connected = true;
    until("logo_press2play");
    click(camera().centre(), MouseButton::right);
    wait();
    EXPECT_FALSE(gamepad_mode());

    enter("mainmenuroom"_room);
    until("logo_press2play");
    pad(pad_b);
    wait();
    EXPECT_TRUE(gamepad_mode());
    EXPECT_FALSE(exists("magicfog"_kind)) << "the same press chose a slot";
}

TEST_F(Title, TheExitLeavesFullScreenWithoutForgettingIt) {
    store(saves::fullscreen, true);
    restart();
    enter("gameexitroom"_room);
    EXPECT_FALSE(window().fullscreen);
    EXPECT_EQ(until([] { return window().quit_request; }), 15);
    EXPECT_TRUE(load(saves::fullscreen));
}

} // namespace
} // namespace ossuvel
