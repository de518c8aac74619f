/*
 * Plays the hub where the horsemen offer quests: Death's stakes, the rivals' hires, and the
 * calendar that leads on to the stages. A quest is set up by storing its number before the slot is
 * opened and the hub entered; the test then hears the horseman out, answers, and reads the outcome
 * from the saves. Most of this runs through helpers that choose between mouse and pad by the
 * test's parameter. The layout tests look up sprites in the last frame's draw list.
 */
#include "engine/engine.h"
#include "engine/prelude.h"
#include "hub/dialogs.h"
#include "hub/horsemen.h"
#include "hub/quests.h"
#include "state/saves.h"
#include "state/slot_loading.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr Room hub = "apocalypseroom"_room;

using HubCorner = GameTest;

// Each test is played once with the mouse and once with the pad.
class Hub : public GameTest, public testing::WithParamInterface<bool> {
protected:
    Hub() {
        wait(1);
        if (GetParam()) use_pad();
        store(saves::helloreaper, true);
    }

    // The quest and the purse are stored first, because opening the slot and entering the hub are
    // what bring them into play.
    void arrive(const saves::Count& quest, int number, int skulls = 0) {
        store(quest, number);
        store(saves::money, skulls);
        open_save_slot();
        enter(hub);
        wait(2);
    }

    // The pad's button is picked by the horseman's number, in the order a, b, x, y. The dialog
    // must exist right after the press, since the wait uses it without a test for null; on return
    // it is ready for an answer.
    void hear_out(Horseman horseman) {
        GetParam() ? pad(std::array{pad_a, pad_b, pad_x, pad_y}[number_of(horseman)])
                   : click(*first(horseman_kinds[horseman]));
        autoplay([] { return first<HubDialog>()->waits_for_answer(); }, 100);
    }

    void say_yes() { GetParam() ? pad(pad_a) : click(HubDialog::yes_place()); }
    void say_no() { GetParam() ? pad(pad_b) : click(HubDialog::no_place()); }
    void press_calendar() {
        GetParam() ? pad(PadButton::right_shoulder) : click(*first("apoc_calendar"_kind));
    }
};

TEST_P(Hub, EachOfDeathsQuestsIsPaidOrRefusedAtItsStake) {
    // For each quest, the first letters of the rivals who gain when Death is refused. Quest 8
    // reads entry 7, "hw", so hunger and war gain and plague does not.
    constexpr std::array<std::string_view, death_quest_count> rivals{"w",  "p",  "h",  "w",  "p",  "h", "w",
                                                                     "hw", "hp", "pw", "hw", "pw", "hp"};
    for (int quest = 1; quest <= death_quest_count; ++quest) {
        SCOPED_TRACE(quest);
        // The stake is 100 for the first seven quests, which name one rival, and 150 for the rest,
        // which name two.
        const int stake = quest <= 7 ? 100 : 150;
        arrive(saves::d_quest, quest, stake);
        hear_out(Horseman::death);
        say_yes();
        EXPECT_EQ(load(saves::money), 0);
        EXPECT_EQ(load(saves::quests_done), quest);
        EXPECT_EQ(load(saves::d_quest), 0);

        // A common start of 120 makes any gain or loss show, including one that goes to the wrong
        // horseman.
        for (const Horseman horseman : every<Horseman>) store(saves::reputation(horseman), 120);
        arrive(saves::d_quest, quest, stake - 1);
        hear_out(Horseman::death);
        // With one skull missing the yes must leave the dialog open, so that the no after it is
        // the answer that counts.
        say_yes(); // one skull short
        say_no();
        EXPECT_EQ(load(saves::money), stake - 1);
        EXPECT_EQ(load(saves::d_quest), 0);
        // Refusal costs Death the stake but stops at zero: 120 - 100 leaves 20, while 120 - 150
        // gives 0. The named rivals rise to 220 or 270.
        EXPECT_EQ(load(saves::reputation(Horseman::death)), std::max(120 - stake, 0));
        for (const Horseman rival : rival_horsemen) {
            const bool named = rivals[quest - 1].find(name_of(rival).front()) != std::string_view::npos;
            EXPECT_EQ(load(saves::reputation(rival)), named ? 120 + stake : 120);
        }
    }
}

TEST_P(Hub, ARefusedHireStaysOpenUntilItIsAccepted) {
    for (int quest = 1; quest <= rival_quest_count; ++quest) {
        SCOPED_TRACE(quest);
        // War hires for quests 1 to 3 and 10, hunger for 4 to 6, plague for 7 to 9.
        const Horseman hirer = quest <= 3 || quest == 10 ? Horseman::war
                               : quest <= 6              ? Horseman::hunger
                                                         : Horseman::plague;
        arrive(saves::notd_quest, quest);
        hear_out(hirer);
        say_no();
        // The number stays stored after a refusal, which is why the same horseman can be heard out
        // again at once.
        EXPECT_EQ(load(saves::notd_quest), quest);
        hear_out(hirer);
        say_yes();
        EXPECT_EQ(load(saves::notd_quest), 0);
        EXPECT_EQ(load(saves::hireman), hirer);
        EXPECT_EQ(load(saves::quests_done), quest);
    }
}

// Where the calendar was drawn in the last frame: its top left corner.
Vec2 calendar_drawn_at(const Engine& engine) {
    for (const auto& entry : engine.draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        if (fill && fill->sprite->sprite == "s_apoc_calendar"_sprite) return quad->corners[0];
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
    // returned.
    ADD_FAILURE() << "the calendar is not drawn";
    return {};
}

// The box of the first quad of a sprite drawn in the last frame.
Rect drawn_box(const Engine& engine, Sprite sprite) {
    for (const auto& entry : engine.draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        if (!fill || fill->sprite->sprite != sprite) continue;
        // The box starts as a single point at the first corner and grows to take in the others, so
        // it holds for a turned or mirrored quad too.
        Rect box{quad->corners[0].x, quad->corners[0].y, quad->corners[0].x, quad->corners[0].y};
        for (const Vec2 corner : quad->corners)
            box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
                   std::max(box.bottom, corner.y)};
        return box;
    }
    ADD_FAILURE() << sprite.name() << " is not drawn";
    return {};
}

// The skulls' plate stands in the middle below the pedestals, whose shields' emblems tell whose each is: it
// may hide the point of War's shield, not the emblem above it, and its foot stands in view.
TEST_F(HubCorner, TheSkullsPlateLeavesTheEmblemsOfThePedestalsInSight) {
    // The plate may begin no higher than this row.
    constexpr double emblems_bottom_row = 28; // in art pixels from the top of the pedestals' picture
    open_save_slot();
    enter(hub);
    wait(2);
    const Rect plate = drawn_box(engine(), "s_apoc_purse"_sprite);
    const Rect pedestals = drawn_box(engine(), "s_apoc_postaments"_sprite);
    EXPECT_GE(plate.top, pedestals.top + emblems_bottom_row * art_scale);
    EXPECT_LE(plate.bottom, camera().bottom);
}

TEST_F(HubCorner, TheCalendarRestsInItsCornerFromTheFirstFrameAndComesOutUnderThePointer) {
    open_save_slot();
    enter(hub);
    wait(1);
    // Taken after a single frame and compared exactly 60 frames later, so a calendar that slid
    // into place would be caught.
    const Vec2 resting = calendar_drawn_at(engine());
    wait(60);
    EXPECT_EQ(calendar_drawn_at(engine()), resting);

    // The pointer goes 100 up and to the left of the calendar's position, the way it comes out:
    // both coordinates must fall by about 49.5.
    point_at(first("apoc_calendar"_kind)->position - Vec2{100, 100});
    wait(60);
    const Vec2 out = calendar_drawn_at(engine());
    EXPECT_NEAR(out.x, resting.x - 49.5, 0.5);
    EXPECT_NEAR(out.y, resting.y - 49.5, 0.5);
}

TEST_P(Hub, DeathsOpenQuestHoldsThePlayer) {
    arrive(saves::d_quest, 1);
    // Two presses, because the first may open Death's dialog and the second must neither leave the
    // hub nor open another one.
    press_calendar();
    press_calendar();
    EXPECT_EQ(current_room(), hub);
    EXPECT_EQ(count<HubDialog>(), 1);
    autoplay("stageselectroom", 200);
    EXPECT_EQ(load(saves::d_quest), 0);
}

TEST_P(Hub, EveryQuestOpensOnceOverTheCalendar) {
    open_save_slot();
    // Multisets keep repeats, so a quest that opened twice would show as well as one that never
    // opened.
    std::multiset<int> of_death, of_rivals;
    for (int stage = 1; stage <= last_calendar_stage; ++stage) {
        store(saves::last_stage, stage);
        // The second visit at the same stage catches a quest that comes back after it has been
        // settled. Each quest met is settled at once, so that none is counted again merely for
        // being still open.
        for (int visit = 0; visit < 2; ++visit) {
            enter(hub);
            EXPECT_EQ(save_folder().exists("apoc_quests100.ini"), stage >= 3);
            if (horsemen_rep().d_quest) {
                of_death.insert(horsemen_rep().d_quest);
                refuse_death();
            }
            if (horsemen_rep().notd_quest) {
                of_rivals.insert(horsemen_rep().notd_quest);
                accept_hire();
            }
        }
    }
    EXPECT_EQ(of_death, (std::multiset{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(of_rivals, (std::multiset{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

INSTANTIATE_TEST_SUITE_P(By, Hub, testing::Bool(),
                         [](const auto& run) { return run.param ? "Pad" : "Mouse"; });

} // namespace
} // namespace ossuvel
