/*
 * Plays the opening and the title screen in a real game run and checks when input is taken, what
 * it changes and how the picture is laid out. The first tests share a fixture and drive one game
 * by waiting for a room or an instance and then pressing keys, buttons or the pad. The later ones
 * build a new game for each system and display size, wait for the prompt, and measure positions or
 * read glyphs from the last frame's draw list. Limits and waits are counted in frames, so the
 * exact numbers are part of what is tested.
 */
#include <set>

#include "engine/catalog.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/utf8.h"
#include "shell/caption.h"
#include "shell/controls.h"
#include "shell/texts.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

using Title = GameTest;

// The calls to until return how long they waited, so each expected number is counted from the
// event before it, not from the start of the game.
TEST_F(Title, FollowsTheLogoAndIgnoresInputUntilItsDarknessLifts) {
    EXPECT_EQ(until("mainmenuroom"), 180);
    EXPECT_EQ(until("effect_go_hell"), 26);
    EXPECT_EQ(until("effect_go_heaven"), 25);
    // The press after 139 frames must be ignored and the one after a further wait must work. The
    // pair fixes the moment when input opens from both sides.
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
    // Alt goes down before Enter and comes up after it, with a wait between the steps, so that the
    // game sees Enter while Alt is held.
    input().keys.press(Key::alt);
    wait();
    key(Key::enter);
    wait();
    input().keys.release(Key::alt);
    wait();
    EXPECT_EQ(current_room(), "mainmenuroom"_room);
    EXPECT_TRUE(load(saves::fullscreen));
    // A plain key must still lead on, which shows that the title stayed because of the Alt chord
    // and not because it had stopped listening.
    key('a');
    EXPECT_EQ(current_room(), "gameselectroom"_room);
}

TEST_F(Title, OnlyAPadButtonAllowsGamepadMode) {
    input().standard_pad.connected = true;
    until("logo_press2play");
    // The pad is connected but the mouse makes the press, so a pad that is merely present must not
    // turn gamepad mode on.
    click(camera().centre(), MouseButton::right);
    wait();
    EXPECT_FALSE(gamepad_mode());

    // Entering the room again gives the second half a fresh title to press on within the same
    // game.
    enter("mainmenuroom"_room);
    until("logo_press2play");
    pad(pad_b);
    wait();
    EXPECT_TRUE(gamepad_mode());
    EXPECT_FALSE(exists("magicfog"_kind)) << "the same press chose a slot";
}

TEST_F(Title, TheExitLeavesFullScreenWithoutForgettingIt) {
    store(saves::fullscreen, true);
    // The setting is stored before the restart, so the game comes up with full screen already
    // chosen.
    restart();
    enter("gameexitroom"_room);
    // The window has left full screen as soon as the room is entered, 15 frames before the quit is
    // requested, while the saved choice stays true.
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
        // The mask's top row is measured from the sprite's origin and then scaled. With a mask top
        // of 10, an origin of 50 and a scale of 4, the emblem would begin 160 above the logo's
        // position.
        const double emblem_top = logo.position.y + (emblem.mask.top - emblem.origin.y) * logo.scale.y;
        const double prompt_bottom = first("logo_press2play"_kind)->position.y + grids::large.line_height;
        EXPECT_LT(prompt_bottom, emblem_top);
        // At a height of 960 the logo must stand exactly in the middle, at 480. At other heights
        // just the order of prompt and emblem is checked.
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
        // Half the width less the origin is the way from the origin to the word's middle, zero for
        // a centred origin. The tolerance of 8 is two sprite pixels at scale 4.
        EXPECT_NEAR(logo.position.x + (word.size.x / 2 - word.origin.x) * scale, camera().centre().x, 8);
    }
}

// The letters of the last frame's texts.
std::set<char32_t> drawn_letters(const Engine& engine) {
    // A set drops order and repeats, so a glyph drawn twice counts once.
    std::set<char32_t> letters;
    for (const auto& entry : engine.draw_list())
        if (const auto* quad = std::get_if<Quad>(&entry))
            if (const auto* glyph = std::get_if<GlyphFill>(&quad->fill)) letters.insert(glyph->character);
    return letters;
}

// A touch screen or a console has no keys: whatever the draw, its prompt asks for a press alone, while a
// desktop's varies.
TEST(TitleOnEveryScreen, AKeylessScreensPromptNamesNoKey) {
    for (const System system : {System::android, System::xbox_one, System::gnu_linux}) {
        SCOPED_TRACE(static_cast<int>(system));
        const bool keyless = system != System::gnu_linux;
        // Twelve draws with the same letters collapse into one element here, so the size of the
        // set counts the different prompts.
        std::set<std::set<char32_t>> prompts;
        std::set<char32_t> press_alone;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            TestGame game({.seed = seed, .display = {2160, 1080}, .system = system});
            game.until("logo_press2play");
            game.wait(120);
            prompts.insert(drawn_letters(game.engine()));
            // The text is decoded first, so substr drops two whole characters rather than two
            // bytes. Spaces are left out because the comparison expects none among the drawn
            // glyphs.
            for (const char32_t letter : decode_utf8(tr_text_mainmenu(0, 1)).substr(2))
                if (letter != U' ') press_alone.insert(letter);
        }
        if (keyless) {
            EXPECT_EQ(prompts, std::set<std::set<char32_t>>{press_alone});
        } else {
            EXPECT_GT(prompts.size(), 1u);
        }
    }
}

} // namespace
} // namespace ossuvel
