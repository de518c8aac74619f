#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "clients/bubbles.h"
#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "engine/engine.h"
#include "stage/elevators.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "state/stages.h"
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

// A client's line over the desk leaves the horned skull on the hell cabin's roof in sight and is not crossed
// by the rope it hangs from: in a window, at 16:9, 21:9, on a phone and on a console. Two full lines are
// moved aside from the skull; on a fate day a shorter line, moved up above it, meets the rope.
TEST(Scenery, AClientsLineLeavesTheHellCabinsSkullInSightAndItsRopeAside) {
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
        for (const auto& [stage, line] :
             {std::pair{12, "\\0No running by the lava, and never down the stairs!"},
              {fate_stage, "\\0We are not lost, children."}}) {
            SCOPED_TRACE(line);
            TestGame game({.display = display, .system = system, .fullscreen = fullscreen});
            game.stage(stage);
            game.autoplay([] { return client_at_desk() && client_at_desk()->fully_shown(); }, 3000);
            client_at_desk()->say(line);
            game.wait(30);
            const Instance& cabin = *first<elevator_hell>();
            const Rect kept_clear[] = {skull_on_the_roof(cabin.position), rope_above_the_roof(cabin.start)};
            int letters = 0;
            for (const auto& entry : game.engine().draw_list()) {
                const auto* quad = std::get_if<Quad>(&entry);
                if (!quad || !std::holds_alternative<GlyphFill>(quad->fill)) continue;
                ++letters;
                const auto [left, right] = std::ranges::minmax({quad->corners[0].x, quad->corners[2].x});
                const auto [top, bottom] = std::ranges::minmax({quad->corners[0].y, quad->corners[2].y});
                for (const Rect& scenery : kept_clear)
                    EXPECT_TRUE(right <= scenery.left || scenery.right <= left || bottom <= scenery.top ||
                                scenery.bottom <= top)
                        << "a letter at " << left << ", " << top << " on scenery at " << scenery.left;
            }
            EXPECT_GT(letters, 0);
        }
    }
}

Rect box_of(const Quad& quad) {
    const auto [left, right] = std::ranges::minmax({quad.corners[0].x, quad.corners[2].x});
    const auto [top, bottom] = std::ranges::minmax({quad.corners[0].y, quad.corners[2].y});
    return {left, top, right, bottom};
}

// How much of what lies behind a client's line still shows through the shades laid under its middle, or
// none when no shade narrower than the view lies under the whole line.
std::optional<double> showing_behind_the_line(TestGame& game) {
    const Vec2 anchor = first<hero_dialog1>()->position;
    const auto of_the_line = [&](const Rect& box) {
        return std::abs(box.centre().x - anchor.x) < 400 && box.centre().y > anchor.y - 200 &&
               box.centre().y < anchor.y + 20;
    };
    std::optional<Rect> words;
    std::vector<std::pair<Rect, double>> solids; // and their opacity
    for (const auto& entry : game.engine().draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        if (!quad) continue;
        const Rect box = box_of(*quad);
        if (std::holds_alternative<GlyphFill>(quad->fill) && of_the_line(box))
            words = words ? Rect{std::min(words->left, box.left), std::min(words->top, box.top),
                                 std::max(words->right, box.right), std::max(words->bottom, box.bottom)}
                          : box;
        else if (std::holds_alternative<SolidFill>(quad->fill) && !words)
            solids.emplace_back(box, quad->alpha);
    }
    if (!words) return std::nullopt;
    const bool under_the_whole_line = std::ranges::any_of(solids | std::views::keys, [&](const Rect& shade) {
        return shade.left <= words->left && words->right <= shade.right && shade.top <= words->top &&
               words->bottom <= shade.bottom && shade.right - shade.left < camera().width() / 2;
    });
    if (!under_the_whole_line) return std::nullopt;
    double showing = 1;
    for (const auto& [shade, opacity] : solids)
        if (shade.contains(words->centre()) && shade.right - shade.left < camera().width())
            showing *= 1 - opacity;
    return showing;
}

// The chain of the cage let down over a client runs up through the middle of the client's line, where
// nothing can move the words off it: a shade behind the words keeps it from showing between the letters.
TEST(Scenery, ACagedClientsLineIsShadedOverTheCagesChain) {
    TestGame game;
    game.load_slot();
    store(saves::penalty1, Penalty::cages);
    store(saves::penalty1bought, false);
    game.stage(12);
    stage_state().chance_catastrofa = 0;
    game.autoplay(
        [] { return exists("penalty_cage"_kind) && client_at_desk() && client_at_desk()->fully_shown(); },
        6000);
    ASSERT_TRUE(exists("penalty_cage"_kind));
    client_at_desk()->say("\\0Let me out, I have a train to catch!");
    game.wait(30);
    const std::optional<double> showing = showing_behind_the_line(game);
    ASSERT_TRUE(showing) << "no shade behind the words";
    EXPECT_LT(*showing, 0.1) << "the chain shows through the shade behind the words";
}

// A phone's short view holds a client's line down from its top edge, over the roof's pipes and the puffs
// of clients arriving, which a deep shade keeps from showing between the letters.
TEST(Scenery, AClientsLineHeldDownFromThePhonesTopEdgeIsShaded) {
    TestGame game({.display = {2160, 1080}, .system = System::android});
    game.stage(3);
    stage_state().chance_catastrofa = 0;
    game.autoplay([] { return client_at_desk() && client_at_desk()->fully_shown(); }, 3000);
    client_at_desk()->say("\\0I ate the Friday stew. On a Monday.");
    game.wait(30);
    const std::optional<double> showing = showing_behind_the_line(game);
    ASSERT_TRUE(showing) << "no shade behind the words";
    EXPECT_LT(*showing, 0.1) << "the roof shows through the shade behind the words";
}

} // namespace
} // namespace ossuvel
