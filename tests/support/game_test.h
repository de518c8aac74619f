#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/draw_list.h"
#include "engine/prelude.h"
#include "playtest/playtest.h"

namespace ossuvel {

// The real game on saves in memory: see Playtest for what it can be told. When it ends, it fails the
// running test on every sprite, frame, sound, kind, room or text that the game asked for in vain.
class TestGame : public Playtest {
public:
    explicit TestGame(PlaytestOptions options = {});
    ~TestGame();

    // Leaves only the frame object, for tests that create the few instances they are about.
    void enter_empty_room();

    // For a test that provokes content faults on purpose.
    void allow_faults() { faults_allowed_ = true; }

private:
    bool faults_allowed_ = false;
};

// The left and right ends of all that is drawn of one sprite in the last frame; left above right if nothing.
std::pair<double, double> drawn_span(const Engine& engine, Sprite sprite);

// The box round the corners of a quad.
Rect bounds_of(const Corners& corners);
// Where a letter's ink lies in the cell that its quad carries: a cell holds the line's spacing too.
Rect ink_of(const Quad& glyph);

// For TEST_F, whose body then calls wait(), click(), stage() and the rest directly.
class GameTest : public testing::Test, public TestGame {
protected:
    using TestGame::TestGame;
};

// The screens whose views differ in shape: a window, 16:9, 16:10 and 21:9 full screen, a phone and a console.
struct Screen {
    std::string_view name;
    System system;
    Vec2 display;
    bool fullscreen;
};

inline constexpr Screen screens[] = {
    {"Window", System::gnu_linux, {1920, 1080}, false}, {"Wide", System::gnu_linux, {1920, 1080}, true},
    {"Tall", System::gnu_linux, {1920, 1200}, true},    {"Ultrawide", System::gnu_linux, {2560, 1080}, true},
    {"Phone", System::android, {2160, 1080}, false},    {"Console", System::xbox_one, {1920, 1080}, false},
};

} // namespace ossuvel
