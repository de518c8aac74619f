// The menus on every shape of screen that the game supports: their buttons stay whole in view.

#include "engine/catalog.h"
#include "engine/engine.h"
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

// The leaf of Fate's calendar keeps still beside the sliding cards: drawn turned, on every shape of screen it
// lies whole in view, and below the cats' feet or right of them, with the cards at rest and in full view.
TEST(ScreenShapes, FatesCalendarLeafLiesWholeBelowTheCats) {
    struct Shape {
        std::string_view name;
        System system;
        Vec2 display;
        bool fullscreen = false;
    };
    const Shape shapes[] = {{"4:3 window", System::gnu_linux, {1920, 1080}},
                            {"16:9", System::gnu_linux, {1920, 1080}, true},
                            {"16:10", System::gnu_linux, {1920, 1200}, true},
                            {"21:9", System::gnu_linux, {2560, 1080}, true},
                            {"console", System::xbox_one, {1920, 1080}},
                            {"phone", System::android, {2160, 1080}},
                            {"tablet", System::ios, {2048, 1536}}};
    for (const Shape& shape : shapes) {
        for (const bool by_pad : {false, true}) {
            SCOPED_TRACE(testing::Message() << shape.name << (by_pad ? " by the pad" : ""));
            TestGame game({.display = shape.display, .system = shape.system, .fullscreen = shape.fullscreen});
            if (by_pad) game.use_pad();
            game.load_slot();
            game.enter("fateroom"_room);
            game.wait(30);
            const Quad* leaf = nullptr;
            for (const auto& entry : game.engine().draw_list()) {
                const auto* quad = std::get_if<Quad>(&entry);
                const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
                if (fill && fill->sprite->sprite == "s_fateroom_calendar_leaf"_sprite) leaf = quad;
            }
            ASSERT_NE(leaf, nullptr);
            const SpriteInfo& info = *std::get<SpriteFill>(leaf->fill).sprite;
            const Vec2 across = (leaf->corners[1] - leaf->corners[0]) * (1 / info.size.x);
            const Vec2 down = (leaf->corners[3] - leaf->corners[0]) * (1 / info.size.y);
            const double feet = first("fateroom_catbeams"_kind)->bounds().value_or(Rect{}).bottom;
            double right_of_cats = 0;
            for (const Instance& cat : each("fateroom_cat"_kind))
                right_of_cats = std::max(right_of_cats, cat.bounds().value_or(Rect{}).right);
            int below = 0;
            int beside = 0;
            for (const Vec2 corner :
                 {info.mask.top_left(), Vec2{info.mask.right, info.mask.top},
                  Vec2{info.mask.right, info.mask.bottom}, Vec2{info.mask.left, info.mask.bottom}}) {
                const Vec2 at = leaf->corners[0] + across * corner.x + down * corner.y;
                EXPECT_TRUE(within(Rect{at.x, at.y, at.x, at.y}, camera())) << at.x << ", " << at.y;
                below += at.y >= feet;
                beside += at.x >= right_of_cats;
            }
            EXPECT_TRUE(below == 4 || beside == 4) << "the leaf lies over the cats";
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
