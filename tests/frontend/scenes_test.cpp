#include <map>

#include <fmt/core.h>

#include "clients/desk.h"
#include "cycle/board.h"
#include "engine/audio.h"
#include "engine/catalog.h"
#include "engine/engine.h"
#include "frontend/prologue.h"
#include "platform/folders.h"
#include "platform/image.h"
#include "shell/vignette.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

using Prologue = GameTest;

// Two of the script's waits run fast: the half second at the phone passes twice as fast, in 15 frames,
// and the 0.275 seconds after the contract four times as fast, ending on the 5th.
TEST_F(Prologue, WaitsForSixTapsAndIsRecordedOnlyAtItsEnd) {
    // Each is the sound of its role elsewhere: the lockpick's vent, its way out and the final's stamp.
    const std::map<Beat, Sound> heard_on_tap{{Beat::tap_to_open, "sound_safe_press"_sound},
                                             {Beat::tap_to_call, "sound_lockpick_exit"_sound},
                                             {Beat::tap_to_sign, "sound_endgame_stamp"_sound}};
    load_slot();
    std::vector<double> camera_edges;
    while (camera_edges.size() < 6) {
        until([] { return first<opt_prologue>()->waits_for_tap(); }, 2000);
        const Beat waiting = prolog_status();
        key('w');
        wait(60);
        EXPECT_EQ(prolog_status(), waiting);
        camera_edges.push_back(camera().left);
        click(camera().centre());
        if (const auto sound = heard_on_tap.find(waiting); sound != heard_on_tap.end()) {
            EXPECT_TRUE(audio().is_playing(sound->second)) << sound->second.name();
        }
        if (waiting == Beat::tap_to_open)
            until([] { return audio().is_playing("sound_safe_tick"_sound); }, 600);
        if (waiting == Beat::tap_to_go) {
            EXPECT_EQ(until([] { return prolog_status() == Beat::tap_to_call; }), 15);
        }
    }
    EXPECT_EQ(camera_edges, (std::vector<double>{785, 785, 1405, 1405, 1705, 1705}));
    EXPECT_FALSE(load(saves::prologue_seen));
    EXPECT_EQ(until([] { return load(saves::prologue_seen); }), 5);
}

TEST_F(Prologue, TheFateModesDreamRunsByItselfAndRecordsNothing) {
    store(saves::fate_mode, true);
    load_slot();
    ASSERT_EQ(current_room(), "prologueroom2"_room);
    EXPECT_TRUE(audio().is_playing("sound_thud"_sound)) << "the thud of an upgrade in the home";
    EXPECT_NEAR(until("prologueroom3"), 636, 5);
    EXPECT_FALSE(load(saves::fate_prologue_seen));
    EXPECT_EQ(until("reaper_room1"), 180);
}

TEST(Credits, RunTheirEightPagesInEveryLanguage) {
    struct Case {
        std::string language;
        int small_lines, big_lines, pictures, portrait;
    };
    for (const Case& page :
         {Case{"en", 5, 0, 1, 6}, Case{"ru", 5, 0, 1, 6}, Case{"zh", 3, 0, 1, 6}, Case{"ko", 4, 0, 0, 16},
          Case{"fr", 7, 0, 0, 10}, Case{"pt", 7, 0, 0, 8}, Case{"es", 3, 0, 0, 18}, Case{"ro", 6, 0, 0, 20},
          Case{"de", 3, 0, 0, 12}, Case{"uk", 2, 1, 0, 14}}) {
        SCOPED_TRACE(page.language);
        TestGame game({.language = page.language});
        game.enter("creditsroom"_room);
        game.wait(1199);
        game.key(Key::escape);
        EXPECT_EQ(count("credits_text1"_kind), page.small_lines);
        EXPECT_EQ(count("credits_text2"_kind), page.big_lines);
        EXPECT_EQ(count("credits_pic1"_kind), page.pictures);
        EXPECT_EQ(first("credits_heroes"_kind)->frame, page.portrait);
        game.wait(200);
        EXPECT_FALSE(exists("credits_heroes"_kind));
        EXPECT_EQ(game.until("mainmenuroom"), 70);
    }
}

// Every page after the title hangs in a gilt frame: on the narrowest screen, in every language, each of its
// letters and its picture lie on the frame's velvet, and the frame lies within the view. The title's page
// keeps its emblem alone, and the last page's line of thanks, with its seal, hangs in a frame as high as a
// page of roles.
TEST(Credits, HangEachPageAfterTheTitleInAFrameThatHoldsItWithinTheView) {
    constexpr double ring = 8 * art_scale; // the frame's width, round its velvet
    for (const char* language : {"ru", "en", "pt", "fr", "de", "uk", "zh", "ko", "es", "ro"}) {
        SCOPED_TRACE(language);
        TestGame game({.display = {1024, 768}, .fullscreen = true, .language = language});
        game.enter("creditsroom"_room);
        game.wait(180);
        double roles_height = 0;
        for (int page = 1; page <= 8; ++page) {
            SCOPED_TRACE(page);
            std::optional<Rect> frame;
            std::vector<Rect> held;
            for (const auto& entry : game.engine().draw_list()) {
                const auto* quad = std::get_if<Quad>(&entry);
                if (!quad || quad->alpha < 0.5) continue;
                const Rect box = bounds_of(quad->corners);
                if (std::holds_alternative<GlyphFill>(quad->fill)) held.push_back(ink_of(*quad));
                const auto* art = std::get_if<SpriteFill>(&quad->fill);
                if (!art) continue;
                if (art->sprite->sprite == "s_credits_pic1"_sprite ||
                    art->sprite->sprite == "s_credits_farewell"_sprite)
                    held.push_back(box);
                if (art->sprite->sprite != "s_credits_frame"_sprite) continue;
                frame = !frame ? box
                               : Rect{std::min(frame->left, box.left), std::min(frame->top, box.top),
                                      std::max(frame->right, box.right), std::max(frame->bottom, box.bottom)};
            }
            ASSERT_FALSE(held.empty());
            if (page == 1) {
                EXPECT_FALSE(frame);
            } else {
                ASSERT_TRUE(frame);
                const Rect view = camera();
                EXPECT_TRUE(frame->left >= view.left && frame->right <= view.right &&
                            frame->top >= view.top && frame->bottom <= view.bottom);
                const Rect velvet = frame->grown(-ring);
                for (const Rect& part : held)
                    EXPECT_TRUE(part.left >= velvet.left && part.right <= velvet.right &&
                                part.top >= velvet.top && part.bottom <= velvet.bottom)
                        << part.left << "," << part.top << " " << part.right << "," << part.bottom;
                if (page == 2) roles_height = frame->height();
                if (page == 8) {
                    EXPECT_GE(frame->height(), roles_height);
                }
            }
            game.wait(180);
        }
    }
}

// On a 21:9 screen, of either common size, the title, game select, the prologues, the credits' living room,
// the loading room, the options' desk, the rooms of play and a story's last look after one, the parlour of
// the cards, the safe's wall, the hub, the lake of the caged clients, the shop, the rooms of the flat, the
// day's results and the final's office wall, and the dark rim over them, reach both edges of the view, with
// no black band beyond them, and what sits in a corner sits in the view's own. The cliffs stand at the left
// of the desk, and reach the left edge alone.
TEST(WidePictures, FillTheWidestScreen) {
    struct Case {
        Room room;
        std::vector<Sprite> across, left;
        int stage = 0;
        std::string epilogue{}; // the story whose last look follows the stage's end
    };
    const std::vector<Case> cases{
        {"mainmenuroom"_room, {"s_back_office"_sprite, "s_main_lava"_sprite}, {"s_back_cliffs"_sprite}},
        {"gameselectroom"_room, {"s_back_office"_sprite, "s_main_lava"_sprite}, {"s_back_cliffs"_sprite}},
        {"prologueroom"_room, {"s_prolog_background"_sprite}, {}},
        {"prologueroom2"_room, {"s_prolog2_background"_sprite}, {}},
        {"prologueroom3"_room, {"s_prolog3_background"_sprite}, {}},
        {"creditsroom"_room, {"s_credits_background"_sprite}, {}},
        {"loadingroom"_room, {"s_loadingroom_back"_sprite}, {}},
        {"optionsSFXroom"_room, {"s_opt_optionsmain"_sprite}, {}},
        {"optionsCONTROLroom"_room, {"s_opt_optionsCONTROL"_sprite}, {}},
        {"optionshelproom"_room, {"s_opt_optionshelp"_sprite}, {}},
        {"playroom"_room, {"s_back_office"_sprite, "s_main_lava"_sprite}, {"s_back_cliffs"_sprite}, 8},
        {"afterplayroom"_room,
         {"s_back_office"_sprite, "s_main_lava"_sprite},
         {"s_back_cliffs"_sprite},
         1,
         "uniq2"},
        {"hellstageroom"_room, {"s_back_hellstage"_sprite}, {}},
        {"cardselectroom"_room, {"s_back_cardselect"_sprite, "s_back_cardselect2"_sprite}, {}},
        {"lockpickroom"_room, {"s_lockpick_safe"_sprite}, {}},
        {"apocalypseroom"_room, {"s_back_hub"_sprite, "s_apoc_arka_back"_sprite}, {}},
        {"speciclientsroom"_room,
         {"s_back_hub"_sprite, "s_apoc_volni_back"_sprite, "s_apoc_cherepa1_back"_sprite},
         {}},
        {"stageendroom"_room, {"s_board_wall"_sprite}, {}, 1},
        {"fatestageendroom"_room, {"s_board_wall"_sprite}, {}, 100},
        {"stagebonusroom"_room, {"s_board_wall"_sprite}, {}},
        {"reaper_room1"_room, {"s_reaper_room1_background"_sprite}, {}},
        {"reaper_room2"_room, {"s_reaper_room2_background"_sprite}, {}},
        {"reaper_room3"_room, {"s_reaper_room3_background"_sprite}, {}},
        {"reaper_room4"_room, {"s_reaper_room4_background"_sprite}, {}},
        {"reaper_room5"_room, {"s_reaper_room5_background"_sprite}, {}},
        {"reaper_room6"_room, {"s_reaper_room6_background"_sprite}, {}},
        {"fateroom"_room, {"s_back_fateroom"_sprite, "s_fateroom_terrace"_sprite}, {}},
        {"stageselectroom"_room, {"s_board_wall"_sprite}, {}},
        {"gamefinalroom"_room, {"s_gamefinal_file"_sprite}, {}},
    };
    for (const auto& [scene, display] : [&] {
             std::vector<std::pair<Case, Vec2>> all;
             for (const Case& scene : cases)
                 for (const Vec2 display : {Vec2{2560, 1080}, Vec2{3440, 1440}}) // the latter a little wider
                     all.push_back({scene, display});
             return all;
         }()) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", scene.room.name(), display.x, display.y));
        TestGame game({.display = display, .fullscreen = true});
        if (scene.stage) game.stage(scene.stage);
        if (scene.stage && scene.room != "playroom"_room) { // a room that follows the stage's end
            onstage().onstage_unique_lastscreen = scene.epilogue;
            end_stage(StageEnd::vremya);
            game.until(scene.room.name(), 900);
        } else if (!scene.stage)
            game.enter(scene.room);
        game.wait(2);
        ASSERT_EQ(current_room(), scene.room);
        std::vector<Sprite> across = scene.across;
        across.push_back("s_blackglow"_sprite);
        for (const Sprite sprite : across) {
            const auto [left, right] = drawn_span(game.engine(), sprite);
            EXPECT_LE(left, camera().left) << sprite.name();
            EXPECT_GE(right, camera().right) << sprite.name();
        }
        for (const Sprite sprite : scene.left)
            EXPECT_LE(drawn_span(game.engine(), sprite).first, camera().left) << sprite.name();
        const auto [left, right] = drawn_span(game.engine(), "s_blackglow_border"_sprite);
        EXPECT_GT(left, right) << "the border that hides the void beyond a narrower backdrop";
        if (scene.room == "apocalypseroom"_room) {
            EXPECT_GE(drawn_span(game.engine(), "s_apoc_calendar"_sprite).second, camera().right - 20)
                << "the way on to the calendar, in its corner";
        }
    }
}

// What hangs at the ends of the wall behind the shop, the calendar and the day's results stands whole in the
// view on every shape from 16:9 to the widest, clear of what hangs round the board, and the widest screens
// show both ends of it. There the wall is furnished out to the view's edges: beyond the view of a 16:9
// screen, no square of bare plaster is as large as a sheet of paper pinned beside the board.
TEST(WidePictures, FurnishTheWallOfTheBoardsOutToTheEdges) {
    struct Shape {
        Vec2 display;
        System system;
        bool widest;
    };
    const Shape shapes[] = {
        {{1920, 1080}, System::gnu_linux, false}, {{2160, 1080}, System::android, false},
        {{2340, 1080}, System::android, false},   {{2400, 1080}, System::android, false},
        {{2560, 1080}, System::gnu_linux, true},  {{3440, 1440}, System::gnu_linux, true}};
    const Sprite ends[] = {"s_board_wall_left"_sprite, "s_board_wall_right"_sprite};
    const std::optional<Image> wall = read_png(find_data_folder() / "sprites" / "s_board_wall.png");
    ASSERT_TRUE(wall);
    double narrow_left = 0, narrow_right = 0; // of the 16:9 view, on the wall's picture
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.display.x, shape.display.y));
        TestGame game({.display = shape.display, .system = shape.system, .fullscreen = true});
        game.enter("stagebonusroom"_room);
        game.wait(2);
        const auto box_of = [&](Sprite sprite) -> std::optional<Rect> {
            for (const auto& entry : game.engine().draw_list()) {
                const auto* quad = std::get_if<Quad>(&entry);
                const auto* art = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
                if (art && art->sprite->sprite == sprite) return bounds_of(quad->corners);
            }
            return std::nullopt;
        };
        const std::optional<Rect> backdrop = box_of("s_board_wall"_sprite);
        ASSERT_TRUE(backdrop);
        const auto on_wall = [&](double x) { return (x - backdrop->left) / art_scale - 130; };
        if (shape.display == Vec2{1920, 1080}) {
            narrow_left = on_wall(camera().left) + 130;
            narrow_right = on_wall(camera().right) + 130;
        }
        // Where it lies on the wall's picture, a pixel to a pixel.
        std::vector<std::vector<bool>> furnished(wall->height, std::vector<bool>(wall->width, false));
        for (const Sprite end : ends) {
            const std::optional<Rect> box = box_of(end);
            if (shape.widest) {
                ASSERT_TRUE(box) << end.name();
            }
            if (!box) continue;
            EXPECT_TRUE(box->left >= camera().left && box->right <= camera().right) << end.name();
            const bool at_left = end == ends[0];
            EXPECT_TRUE(at_left ? on_wall(box->right) <= wall_edges::props_left
                                : on_wall(box->left) >= wall_edges::props_right)
                << end.name() << " over what hangs round the board";
            const std::optional<Image> picture =
                read_png(find_data_folder() / "sprites" / fmt::format("{}.png", end.name()));
            ASSERT_TRUE(picture);
            const int left = int(std::lround((box->left - backdrop->left) / art_scale));
            const int top = int(std::lround((box->top - backdrop->top) / art_scale));
            for (int y = 0; y < picture->height; ++y)
                for (int x = 0; x < picture->width; ++x)
                    if (picture->at(x, y).a == 255 && left + x >= 0 && left + x < wall->width &&
                        top + y >= 0 && top + y < wall->height)
                        furnished[top + y][left + x] = true;
        }
        if (!shape.widest) continue;
        // Plaster, bricks and their shading are all dark; everything on the wall has a lighter colour in it.
        const auto bare = [&](int x, int y) {
            const Rgba pixel = wall->at(x, y);
            return !furnished[y][x] && std::max({pixel.r, pixel.g, pixel.b}) < 0x60;
        };
        constexpr int rail = 18, shelf = 226, sheet = 44;
        const double view_left = on_wall(camera().left) + 130, view_right = on_wall(camera().right) + 130;
        for (const auto& [from, to] :
             {std::pair{view_left, narrow_left}, std::pair{narrow_right, view_right}}) {
            SCOPED_TRACE(fmt::format("the wall's picture from {:.0f} to {:.0f}", from, to));
            // The side of the largest bare square whose lower right corner is each pixel.
            std::vector<std::vector<int>> side(shelf, std::vector<int>(wall->width, 0));
            int largest = 0;
            for (int y = rail; y < shelf; ++y)
                for (int x = std::max(1, int(std::ceil(from))); x < std::min(wall->width, int(to)); ++x)
                    if (bare(x, y)) {
                        side[y][x] = 1 + std::min({side[y - 1][x], side[y][x - 1], side[y - 1][x - 1]});
                        largest = std::max(largest, side[y][x]);
                    }
            EXPECT_LT(largest, sheet);
        }
    }
}

// A view wider still than the widest screens', as a window of 1900 x 500 gives, shades the void beyond even
// the widest pictures, where the cavern's stray fires, lava and stars would float in the black, and what is
// meant to be read keeps inside the picture.
TEST(WidePictures, ShadeTheVoidBeyondThemOnAStillWiderView) {
    const struct {
        Room room;
        Sprite backdrop;
    } cases[] = {{"gameselectroom"_room, "s_back_office"_sprite},
                 {"reaper_room1"_room, "s_reaper_room1_background"_sprite}};
    for (const auto& [room, backdrop] : cases) {
        SCOPED_TRACE(room.name());
        TestGame game({.display = {1900, 500}, .fullscreen = true});
        game.enter(room);
        game.wait(2);
        const auto [left, right] = drawn_span(game.engine(), "s_blackglow_border"_sprite);
        EXPECT_LE(left, camera().left);
        EXPECT_GE(right, camera().right);
        const auto [picture_left, picture_right] = drawn_span(game.engine(), backdrop);
        EXPECT_GE(unshaded_camera().left, picture_left);
        EXPECT_LE(unshaded_camera().right, picture_right);
        EXPECT_GT(unshaded_camera().left, camera().left);
    }
}

// The prologue's pans were set for narrower screens: on the widest the camera stops where the flat ends,
// and the flat fills it at every beat that waits for a tap, up to the door.
TEST(WidePictures, ThePrologueStopsPanningAtTheEndOfTheFlat) {
    for (const Vec2 display : {Vec2{2560, 1080}, Vec2{3440, 1440}}) {
        TestGame game({.display = display, .fullscreen = true});
        game.load_slot();
        int beats = 0;
        for (Beat beat = Beat::asleep; beat != Beat::tap_to_leave; ++beats) {
            game.until([] { return first<opt_prologue>()->waits_for_tap(); }, 2000);
            beat = prolog_status();
            SCOPED_TRACE(static_cast<int>(beat));
            const auto [left, right] = drawn_span(game.engine(), "s_prolog_background"_sprite);
            EXPECT_LE(left, camera().left);
            EXPECT_GE(right, camera().right);
            game.click(camera().centre());
        }
        EXPECT_EQ(beats, 5) << "the five taps up to the door";
    }
}

TEST(Newcomer, GetsFromLaunchThroughThePrologueByMouseAloneAndByPadAlone) {
    for (bool by_pad : {false, true}) {
        TestGame game;
        if (by_pad) game.use_pad();
        game.autoplay([] { return load(saves::prologue_seen); }, 5000);
        EXPECT_EQ(load(saves::slot_status(100)), SlotStatus::in_use);
    }
}

TEST(NewcomerCampaign, GetsFromLaunchToTheFirstClientByMouseAloneAndByPadAlone) {
    for (bool by_pad : {false, true}) {
        TestGame game;
        if (by_pad) game.use_pad();
        game.autoplay([] { return stage_state().rightcount == 1; }, 20000);
        EXPECT_EQ(current_stage(), 1);
    }
}

} // namespace
} // namespace ossuvel
