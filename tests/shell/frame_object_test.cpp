/*
 * Takes the game through rooms, key presses, lost focus, window sizes and restarts, and checks
 * what the player would then find: which room is shown, what the camera sees, which files were
 * saved. The tests on the fixture set the state, enter a room, act, and let a frame pass before
 * they look. The last suites need no running game: they compare layout functions with tables of
 * displays, and the vignette's darkness function with the picture itself.
 */
#include "shell/frame_object.h"

#include <functional>

#include "platform/folders.h"
#include "platform/image.h"

#include "shell/options_access.h"
#include "shell/screen.h"
#include "shell/shell_test.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

using FrameObject = ShellTest;
constexpr Room options = "optionsmainroom"_room;
constexpr Room playroom = "playroom"_room;

TEST_F(FrameObject, EscapeFreezesGamesButRebuildsMenus) {
    // The instance made in the room tells the two ways back apart: it is still there in the
    // playroom, which was frozen, and gone from the menu, which was built again.
    for (const auto& [room, resumes] : {std::pair(playroom, true), {"apocalypseroom"_room, false}}) {
        enter(room);
        create("main_lava"_kind);
        key(Key::escape);
        ASSERT_EQ(current_room(), options);
        enter("optionsCONTROLroom"_room);
        // Escape climbs one room at a time, from the controls to the sound, to the main options,
        // to the room that was left.
        for (Room back : {"optionsSFXroom"_room, options, room}) {
            key(Key::escape);
            EXPECT_EQ(current_room(), back);
        }
        EXPECT_EQ(exists("main_lava"_kind), resumes);
        // Persistence serves the one visit to the options. Were it left on, a later entry would
        // find the old playroom instead of a new one.
        EXPECT_FALSE(is_room_persistent(room));
    }
}

TEST_F(FrameObject, EachRoomHasItsOwnConditionsForTheOptions) {
    // One state of the game, and whether Escape and the loss of focus each open the options from
    // it.
    struct Case {
        Room room;
        Pause pause;
        bool stage_end, by_escape, by_focus;
    };
    for (const Case& test : {
             Case{playroom, Pause::running, false, true, true},
             Case{playroom, Pause::modal, false, false, true},
             Case{playroom, Pause::running, true, false, false},
             Case{"lockpickroom"_room, Pause::modal, false, true, true},
             Case{"hellstageroom"_room, Pause::exclusive, false, false, true},
             Case{"fateroom"_room, Pause::modal, false, false, false},
             Case{"apocalypseroom"_room, Pause::modal, true, true, false},
             Case{"gameselectroom"_room, Pause::running, false, false, false},
         }) {
        frame_clock().gamepause = test.pause;
        stage_state().stage_end = test.stage_end;
        enter(test.room);
        key(Key::escape);
        EXPECT_EQ(current_room() == options, test.by_escape) << test.room.name();
        // Escape may have led into the options, so the room is entered anew before focus is taken
        // away.
        enter(test.room);
        input().has_focus = false;
        wait();
        // Focus comes back at once, or the next case would begin without it.
        input().has_focus = true;
        EXPECT_EQ(current_room() == options, test.by_focus) << test.room.name();
    }
}

TEST_F(FrameObject, TheOptionsGiveWayToDeathAndToTheGamesOwnRoomChange) {
    enter(playroom);
    create("startlevel_death"_kind);
    input().suspended = true;
    wait();
    EXPECT_EQ(current_room(), playroom);
    // The options stay shut, yet the suspended game stands still.
    EXPECT_EQ(dt(), 0);

    // The room change is already asked for when the options are opened. The call reports success,
    // but the change wins, and the playroom must not stay persistent for a return that will not
    // come.
    go_to_room("apocalypseroom"_room);
    EXPECT_TRUE(open_options());
    wait();
    EXPECT_EQ(current_room(), "apocalypseroom"_room);
    EXPECT_FALSE(is_room_persistent(playroom));
}

TEST_F(FrameObject, AltEnterStoresFullScreenAndWidensTheCameraExceptOnMacOS) {
    for (const auto& [system, width] : {std::pair(System::macos, 1280), {System::windows, 1706}}) {
        restart_on(system);
        input().keys.press(Key::alt);
        key(Key::enter);
        wait();
        // 960 x 16 / 9 is 1706.67, of which the whole part is 1706.
        EXPECT_EQ(whole(camera().width()), width);
        EXPECT_EQ(load(saves::fullscreen), width > 1280);
    }
}

// Whatever a window manager makes of the window, the view takes the shape of the pixels that the window
// really has, from the frame in which it has them on: when full screen is not granted, after the window is
// resized, back in a window, and on the next start. Pixels stay square.
TEST_F(FrameObject, TheViewTakesTheShapeThatTheWindowReallyHas) {
    restart({.display = {2560, 1080}, .fullscreen = true});
    const auto alt_enter = [this] {
        input().keys.press(Key::alt);
        key(Key::enter);
    };
    const auto nothing = [] {};
    struct Step {
        std::string_view what;
        std::function<void()> act;
        std::optional<Vec2> resized;
        Vec2 pixels;
        double camera_width, port_top;
    };
    // The steps build on one another, so their order matters: each starts from the window that the
    // one before it left. A wide window widens the camera: 960 x 2560 / 1080 is 2275.56. One
    // taller than 4:3 gets bands instead: 1280 x 1024 shows 1280 x 960, and half of the 64 rows
    // left over, 32 of 1024, lie above the port.
    for (const Step& step : {
             Step{"full screen granted", nothing, {}, {2560, 1080}, 2275.56, 0},
             {"full screen not granted", nothing, Vec2{1280, 960}, {1280, 960}, 1280, 0},
             {"resized", nothing, Vec2{1920, 1080}, {1920, 1080}, 1706.67, 0},
             {"back in a window", alt_enter, {}, {1920, 1080}, 1706.67, 0},
             {"resized taller than 4:3", nothing, Vec2{1280, 1024}, {1280, 1024}, 1280, 32.0 / 1024},
             {"in full screen again", alt_enter, Vec2{1280, 960}, {1280, 960}, 1280, 0},
             {"on the next start", [this] { restart(); }, {}, {1280, 960}, 1280, 0},
         }) {
        SCOPED_TRACE(step.what);
        if (step.resized) resize_window(*step.resized);
        step.act();
        wait(2);
        const Rect& port = view().port;
        EXPECT_NEAR(camera().height(), 960, 1e-9);
        EXPECT_NEAR(camera().width(), step.camera_width, 0.01);
        EXPECT_NEAR(camera().centre().x, 1000, 1e-9);
        EXPECT_NEAR(port.top, step.port_top, 1e-9);
        EXPECT_EQ(port.left, 0);
        EXPECT_EQ(port.right, 1);
        // Square pixels mean that the camera has the shape of the port measured in the window's
        // pixels, not in fractions of the window.
        EXPECT_NEAR(camera().width() / camera().height(),
                    port.width() * step.pixels.x / (port.height() * step.pixels.y), 1e-9);
    }
    EXPECT_TRUE(window().fullscreen);
}

TEST_F(FrameObject, ScreenshotsAreNumberedAcrossRuns) {
    key(Key::f12);
    restart();
    key(Key::f12);
    EXPECT_EQ(load(saves::next_screenshot), 3);
}

TEST_F(FrameObject, AScreenshotCountBehindThePicturesTakesTheNextFreeNumber) {
    // The first picture takes 3, the gap; the second passes over 4 and takes 5, which leaves 6 as
    // the next.
    for (const int taken : {1, 2, 4}) save_folder().write(fmt::format("Ossuvel_{}.png", taken), "mine");
    key(Key::f12);
    key(Key::f12);
    for (const int taken : {1, 2, 4})
        EXPECT_EQ(save_folder().read(fmt::format("Ossuvel_{}.png", taken)), "mine");
    for (const int taken : {3, 5})
        EXPECT_TRUE(
            save_folder().read(fmt::format("Ossuvel_{}.png", taken)).value_or("").starts_with("\x89PNG"));
    EXPECT_EQ(load(saves::next_screenshot), 6);
}

TEST_F(FrameObject, TheVignetteFollowsTheStagesEnd) {
    struct Trigger : Instance, StageEnding {};
    enter(playroom);
    stage_state().stage_end = true;
    auto& trigger = create_as<Trigger>("stageend_trigger"_kind, {});
    for (const auto& [type, opacity] : {std::pair(StageEnd::vremya, 1.0), {StageEnd::otpravka, 0.6}}) {
        trigger.type = type;
        // The opacity is compared exactly, so it must have arrived and not merely be close; the
        // second type also has to bring it down from 1.0 to 0.6.
        wait(600);
        EXPECT_EQ(first<opt_delta_time>()->vignette().opacity(), opacity);
    }
}

// The rim is laid in tiles whose opacity moves in steps that their darkest texel sets: none may be darker
// than its tile is taken for, or a step would change its pixels by more than 1 of 255.
TEST(Vignette, NoTexelOfTheRimIsDarkerThanItsTileIsTakenFor) {
    const std::optional<Image> rim = read_png(find_data_folder() / "sprites" / "s_blackglow.png");
    ASSERT_TRUE(rim);
    const Vec2 size(rim->width, rim->height);
    int tiles_checked = 0;
    // Both widths of tile are tried over the whole picture; a strip at the edge too narrow for a
    // full tile is left out.
    for (const int width : {28, 14}) {
        for (int top = 0; top + 17 <= rim->height; top += 17) {
            for (int left = 0; left + width <= rim->width; left += width) {
                const Rect part(left, top, left + width, top + 17);
                int darkest = 0;
                for (int y = top; y < part.bottom; ++y)
                    for (int x = left; x < part.right; ++x) darkest = std::max<int>(darkest, rim->at(x, y).a);
                ASSERT_LE(darkest / 255.0, rim_darkness_within(part, size)) << left << ", " << top;
                ++tiles_checked;
            }
        }
    }
    // With a very small picture the loops would check next to nothing and still pass.
    EXPECT_GT(tiles_checked, 500);
}

TEST(Screen, FitsEveryShapeOfDisplay) {
    EXPECT_EQ(window_size_for({1920, 1080}), Vec2(1280, 960));
    EXPECT_EQ(window_size_for({1600, 900}), Vec2(960, 720));
    EXPECT_EQ(window_size_for({1024, 700}), Vec2(640, 480));
    // With its title bar a window must stay above the panel: of a 1280 x 960 display, or a laptop's 768
    // pixels less a taskbar.
    EXPECT_EQ(window_size_for({1280, 960}), Vec2(960, 720));
    EXPECT_EQ(window_size_for({1366, 720}), Vec2(640, 480));

    const ScreenLayout banded = desktop_layout({1280, 1024});
    EXPECT_EQ(banded.camera, reference_camera);
    EXPECT_EQ(banded.port.top * 1024, 32);

    const std::pair<Vec2, Vec2> devices[] = {
        {{800, 600}, {960, 720}},    {{1024, 768}, {1024, 768}}, {{2048, 1536}, {1280, 960}},
        {{960, 640}, {1140, 760}},   {{1200, 600}, {1280, 640}}, {{1920, 1080}, {1280, 720}},
        {{2340, 1080}, {1732, 800}},
    };
    // The camera is given by its centre and half its size, hence the factor of 0.5.
    for (const auto& [display, seen] : devices)
        EXPECT_EQ(device_layout(display).camera, Rect::around({1000, 1000}, seen * 0.5)) << display.x;
}

} // namespace
} // namespace ossuvel
