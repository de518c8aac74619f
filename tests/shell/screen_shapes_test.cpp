// The menus on every shape of screen that the game supports: their buttons stay whole in view.

#include "engine/objects.h"
#include "engine/view.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

struct Screen {
    std::string_view name;
    System system;
    Vec2 display;
    bool fullscreen = false;
};

// A desktop window, a 16:9 monitor, a console, phones of 16:9 and 2:1, and a small tablet.
constexpr Screen screens[] = {
    {"window", System::gnu_linux, {1920, 1080}},   {"wide monitor", System::gnu_linux, {1920, 1080}, true},
    {"console", System::xbox_one, {1920, 1080}},   {"phone", System::android, {1920, 1080}},
    {"long phone", System::android, {2000, 1000}}, {"tablet", System::ios, {1024, 768}},
};

struct Menu {
    Room room;
    Kind board; // whose mask is the board's picture
    std::vector<Kind> buttons;
};

bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The boards of the day's menus are as tall as the desktop camera allows; a console's or a phone's shorter
// camera, or a small tablet's narrower one, would cut them. Only the longest phones lose a strip of them.
TEST(ScreenShapes, EveryMenuShowsItsBoardAndButtonsWhole) {
    const Menu menus[] = {
        {"stagebonusroom"_room,
         "opt_stagebonus"_kind,
         {"stagebonus_buybutton"_kind, "stagebonus_playback"_kind, "stagebonus_playnext"_kind}},
        {"stageselectroom"_room,
         "opt_stageselect"_kind,
         {"stageselect_playback"_kind, "stageselect_playreplay"_kind}},
        {"stageendroom"_room, "opt_stageend"_kind, {"stageend_nextbutton"_kind}},
    };
    for (const Screen& screen : screens) {
        TestGame game({.display = screen.display, .system = screen.system, .fullscreen = screen.fullscreen});
        game.load_slot();
        store(saves::bonus1, Bonus{0});
        for (const Menu& menu : menus) {
            game.enter(menu.room);
            game.wait(2);
            if (screen.display.x / screen.display.y < 2) {
                SCOPED_TRACE(testing::Message() << screen.name << ", " << menu.room.name());
                EXPECT_TRUE(within(first(menu.board)->bounds().value_or(Rect{}), camera()));
            }
            for (Kind button : menu.buttons) {
                SCOPED_TRACE(testing::Message()
                             << screen.name << ", " << menu.room.name() << ": " << button.name());
                const Instance* instance = first(button);
                ASSERT_NE(instance, nullptr);
                EXPECT_TRUE(within(instance->bounds().value_or(Rect{}), camera()));
            }
        }
    }
}

// The hub's ways out hang in the camera's bottom corners; at their full place their pictures are whole.
TEST(ScreenShapes, TheHubsCornerButtonsLieWholeInView) {
    for (const Screen& screen : screens) {
        TestGame game({.display = screen.display, .system = screen.system, .fullscreen = screen.fullscreen});
        game.load_slot();
        game.enter("apocalypseroom"_room);
        game.wait(2);
        for (Kind button : {"apoc_calendar"_kind, "apoc_notemenu"_kind}) {
            SCOPED_TRACE(testing::Message() << screen.name << ": " << button.name());
            const Instance* instance = first(button);
            if (button == "apoc_notemenu"_kind && screen.system != System::android &&
                screen.system != System::ios) {
                EXPECT_EQ(instance, nullptr);
                continue;
            }
            ASSERT_NE(instance, nullptr);
            EXPECT_TRUE(within(instance->bounds().value_or(Rect{}), camera()));
        }
    }
}

// A phone longer than 16:9 shows the whole height of a room drawn for 21:9, the boat on the title's lava, the
// skulls under the hub's pedestals and the caged clients' lake; a room drawn only to the backdrops' width
// shows no void beside them.
TEST(ScreenShapes, LongPhonesShowTheWholeHeightOfWidePictures) {
    struct Case {
        Room room;
        Vec2 display;
        Vec2 camera;
    };
    const Case cases[] = {
        {"mainmenuroom"_room, {2160, 1080}, {1920, 960}},
        {"apocalypseroom"_room, {2160, 1080}, {1920, 960}},
        {"apocalypseroom"_room, {2400, 1080}, {2131, 960}},
        {"reaper_room3"_room, {2160, 1080}, {1920, 960}},
        {"speciclientsroom"_room, {2160, 1080}, {1920, 960}},
        {"gameexitroom"_room, {2160, 1080}, {1760, 880}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(testing::Message()
                     << shape.room.name() << " at " << shape.display.x << " x " << shape.display.y);
        TestGame game({.display = shape.display, .system = System::android});
        game.load_slot();
        game.enter(shape.room);
        game.wait(2);
        EXPECT_NEAR(camera().width(), shape.camera.x, 1);
        EXPECT_NEAR(camera().height(), shape.camera.y, 1);
    }
}

} // namespace
} // namespace ossuvel
