#include "engine/catalog.h"
#include "shell/caption.h"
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

TEST_F(Title, AltEnterChangesTheWindowAndStaysOnTheTitle) {
    until("logo_press2play");
    wait(60);
    input().keys.press(Key::alt);
    wait();
    key(Key::enter);
    wait();
    input().keys.release(Key::alt);
    wait();
    EXPECT_EQ(current_room(), "mainmenuroom"_room);
    EXPECT_TRUE(load(saves::fullscreen));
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

// On a short camera the logo comes down with the camera's top, so that the prompt above it touches nothing.
TEST(TitleOnEveryScreen, ThePromptStandsAboveTheEmblem) {
    const std::pair<System, Vec2> screens[] = {{System::gnu_linux, {1920, 1080}},
                                               {System::android, {1920, 1080}},
                                               {System::android, {2000, 1000}},
                                               {System::android, {2400, 1080}}};
    for (const auto& [system, display] : screens) {
        SCOPED_TRACE(testing::Message() << display.x << " x " << display.y);
        TestGame game({.display = display, .system = system});
        game.until("logo_press2play");
        const Instance& logo = *first("mainmenu_logo"_kind);
        const SpriteInfo& emblem = *sprite_info("s_logo_emblem"_sprite);
        const double emblem_top = logo.position.y + (emblem.mask.top - emblem.origin.y) * logo.scale.y;
        const double prompt_bottom = first("logo_press2play"_kind)->position.y + grids::large.line_height;
        EXPECT_LT(prompt_bottom, emblem_top);
        if (camera().height() == 960) {
            EXPECT_EQ(logo.position.y, 480);
        }
    }
}

// The word mark is the widest piece of the logo: a narrow camera would show its letters whole at a smaller
// whole scale, but the title grows a small tablet's camera to the desktop picture, so every screen keeps the
// full size.
TEST(TitleOnEveryScreen, TheWordMarkFitsTheCameraWidth) {
    const std::tuple<System, Vec2, double> screens[] = {{System::gnu_linux, {1920, 1080}, 4},
                                                        {System::ios, {1024, 768}, 4},
                                                        {System::android, {2000, 1000}, 4}};
    for (const auto& [system, display, scale] : screens) {
        SCOPED_TRACE(testing::Message() << display.x << " x " << display.y);
        TestGame game({.display = display, .system = system});
        game.until("logo_press2play");
        const Instance& logo = *first("mainmenu_logo"_kind);
        const SpriteInfo& word = *sprite_info("s_logo_word"_sprite);
        EXPECT_EQ(logo.scale, Vec2(scale, scale));
        EXPECT_NEAR(logo.position.x + (word.size.x / 2 - word.origin.x) * scale, camera().centre().x, 8);
    }
}

} // namespace
} // namespace ossuvel
