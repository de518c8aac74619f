// What a phone's shorter camera does to the stage: the lines under the desk and the pause corner.

#include "clients/desk.h"
#include "clients/spy_agents.h"
#include "engine/catalog.h"
#include "fate/card_look.h"
#include "shell/fonts.h"
#include "shell/game_time.h"
#include "stage/layout.h"
#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/platform_flags.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

struct Screen {
    System system;
    Vec2 display;
};

// A desktop, a tablet and phones from 16:9 to the longest, whose cameras are 960, 960, 720, 640 and 800 high.
constexpr Screen screens[] = {
    {System::gnu_linux, {1920, 1080}}, {System::ios, {2048, 1536}},     {System::android, {1920, 1080}},
    {System::android, {2000, 1000}},   {System::android, {2400, 1080}},
};

void open_a_stage(TestGame& game) {
    game.stage(8);
    game.autoplay("hero_parent");
}

TEST(SmallScreens, TheLinesUnderTheDeskStayOnScreenOneBelowTheOther) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.display.x << " x " << screen.display.y);
        TestGame game({.display = screen.display, .system = screen.system});
        open_a_stage(game);
        show_error("The file says you ran with scissors.");
        show_door_health(Destination::purgatory);
        game.wait();

        double free_from = camera().top;
        for (Kind line :
             {"error_side_dialog"_kind, "error_side_dialog2"_kind, "purgatory_polise_dialog"_kind}) {
            const Popup& popup = *first<Popup>(line);
            EXPECT_GE(popup.position.y, free_from) << line.name();
            free_from = popup.position.y + popup.text.lines() * popup.text.grid().line_height;
        }
        EXPECT_LE(free_from, camera().bottom);
        if (camera().height() == 960) {
            EXPECT_EQ(first("error_side_dialog"_kind)->position.y, 1300);
        }
    }
}

Rect box_of(Kind kind) {
    const auto* popup = dynamic_cast<const Popup*>(first(kind));
    if (!popup) return {};
    return popup->text.caption().box(popup->position).value_or(Rect{});
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// With the agents' pad resting in the lower right corner, and on a fate day the quota cards in the lower
// left, a two-line explanation and the guards' word stand under the counter, on screen, clear of both and of
// each other. (Between the cards and the pad of a 2:1 phone there is too little room for both lines.)
TEST(SmallScreens, AVerdictBannerClearsTheCounterTheCornersAndTheGuards) {
    for (const bool fate_day : {false, true}) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(testing::Message()
                         << (fate_day ? "fate day, " : "") << screen.display.x << " x " << screen.display.y);
            TestGame game({.display = screen.display, .system = screen.system});
            fate_day ? game.stage(fate_stage, {Card::no_cages, Card::no_stealers}) : game.stage(30);
            game.autoplay([] { return client_at_desk() && !frame_clock().paused(); });
            ASSERT_NE(next_agent(), nullptr);
            if (fate_day && camera().height() < 960) continue;
            show_error("Nice people have no horns, and he had two.");
            show_door_health(Destination::purgatory);
            game.wait();

            const Rect pad{camera().right - 460, camera().bottom - 130, camera().right, camera().bottom};
            const Rect cards{camera().left, camera().bottom - 130, camera().left + (fate_day ? 350 : 0),
                             camera().bottom};
            const Rect headline = box_of("error_side_dialog"_kind);
            const Rect line = box_of("error_side_dialog2"_kind);
            const Rect guards = box_of("purgatory_polise_dialog"_kind);
            EXPECT_GT(headline.top, office::counter_foot);
            for (const Rect& box : {headline, line, guards}) {
                const auto where = testing::Message()
                                   << box.left << " " << box.top << " " << box.right << " " << box.bottom;
                EXPECT_TRUE(within(box, camera())) << where;
                EXPECT_FALSE(box.overlaps(pad)) << where;
                if (fate_day) {
                    EXPECT_FALSE(box.overlaps(cards)) << where;
                }
            }
            EXPECT_FALSE(headline.overlaps(line));
            EXPECT_FALSE(line.overlaps(guards));
        }
    }
}

// The quota cards peep up from the lower corners on a fate day, and a long second line keeps above them.
TEST(SmallScreens, ABannerOnAFateDayClearsTheQuotaCards) {
    for (const Screen& screen : {screens[0], screens[2]}) {
        TestGame game({.display = screen.display, .system = screen.system});
        game.stage(fate_stage, {Card::no_cages, Card::no_stealers});
        game.autoplay([] { return client_at_desk() && !frame_clock().paused(); });
        show_error("The file says you ran with scissors, twice.");
        game.wait();
        const Popup& line = *first<Popup>("error_side_dialog2"_kind);
        EXPECT_LE(line.position.y + line.text.grid().line_height, camera().bottom + 40 - card_half_size.y);
    }
}

// The faint pause picture of a touch screen answers a press wherever it is drawn, and nowhere else.
TEST(SmallScreens, ThePausePictureIsItsPressBox) {
    for (const bool inside : {true, false}) {
        TestGame game({.system = System::android});
        open_a_stage(game);
        const SpriteInfo& cross = *sprite_info("s_logo_cross_pause"_sprite);
        const Vec2 anchor{camera().right - 30, camera().top + 15};
        const Rect picture = Rect::sized(anchor - cross.origin * 2, cross.size * 2);
        const std::vector<Vec2> points = inside ? std::vector{picture.top_left() + Vec2{1, 1}}
                                                : std::vector{picture.top_left() - Vec2{2, 2},
                                                              Vec2{picture.right + 2, picture.bottom + 2}};
        for (Vec2 point : points) game.click(point);
        game.wait();
        EXPECT_EQ(current_room() != "playroom"_room, inside);
    }
}

// Death's briefing and the telephone type their full lines from 64 pixels in; the last cell ends clear of the
// pause picture where there is one.
TEST(SmallScreens, TalkAlongTheTopEndsBeforeThePausePicture) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.display.x << " x " << screen.display.y);
        TestGame game({.display = screen.display, .system = screen.system});
        open_a_stage(game);
        const TextGrid grid = desk_talk_grid();
        const double line_end = camera().left + 64 + grid.line_length * cell_width(grid.advance);
        const SpriteInfo& cross = *sprite_info("s_logo_cross_pause"_sprite);
        const double picture_left = camera().right - 30 - cross.origin.x * 2;
        EXPECT_LE(line_end, platform_flags().isdevice ? picture_left : camera().right - 32);
        EXPECT_GE(line_end, camera().right - 200) << "the lines use the camera's width";
    }
}

} // namespace
} // namespace ossuvel
