#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "engine/engine.h"
#include "stage/elevators.h"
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

// A client's line of two full lines, over the desk, leaves the horned skull on the hell cabin's roof in
// sight: in a window, at 16:9, 21:9, on a phone and on a console.
TEST(Scenery, AClientsLineLeavesTheSkullOnTheHellCabinInSight) {
    const struct {
        System system;
        Vec2 display;
        bool fullscreen = false;
    } screens[] = {{System::gnu_linux, {1920, 1080}},
                   {System::gnu_linux, {1920, 1080}, true},
                   {System::gnu_linux, {2560, 1080}, true},
                   {System::android, {2160, 1080}},
                   {System::xbox_one, {1920, 1080}}};
    for (const auto& [system, display, fullscreen] : screens) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(system) << ": " << display.x << " x " << display.y);
        TestGame game({.display = display, .system = system, .fullscreen = fullscreen});
        game.stage(12);
        game.autoplay([] { return client_at_desk() && client_at_desk()->fully_shown(); }, 3000);
        client_at_desk()->say("\\0No running by the lava, and never down the stairs!");
        game.wait(30);
        const Rect skull = skull_on_the_roof(first<elevator_hell>()->position);
        int letters = 0;
        for (const auto& entry : game.engine().draw_list()) {
            const auto* quad = std::get_if<Quad>(&entry);
            if (!quad || !std::holds_alternative<GlyphFill>(quad->fill)) continue;
            ++letters;
            const auto [left, right] = std::ranges::minmax({quad->corners[0].x, quad->corners[2].x});
            const auto [top, bottom] = std::ranges::minmax({quad->corners[0].y, quad->corners[2].y});
            EXPECT_TRUE(right <= skull.left || skull.right <= left || bottom <= skull.top ||
                        skull.bottom <= top)
                << "a letter at " << left << ", " << top;
        }
        EXPECT_GT(letters, 0);
    }
}

} // namespace
} // namespace ossuvel
