/*
 * Follows a day on the fate stage from its hanging goal cards to its end, by way of the phone
 * call, the ride home and the fridge. The tests click and wait as a player would, then read the
 * panel, the clock, the saves and the ending trigger. A day's end shows as a stageend_trigger
 * instance whose type gives the reason, so ending() needs one to exist. The fridge test reads the
 * engine's draw list instead, since it is about what covers what.
 */
#include <map>

#include "engine/engine.h"
#include "fate/card_look.h"
#include "fate/going_home.h"
#include "fate/quota_panel.h"
#include "stage/stage_fixture.h"
#include "state/frame_clock.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Destination;

class FateShift : public QuietStage {
protected:
    static const opt_fatecards_mainquest& panel() { return *first<opt_fatecards_mainquest>(); }
    static StageEnd ending() { return first<StageEndTrigger>("stageend_trigger"_kind)->type; }

    void meet_quotas_and_listen() {
        open(fate_stage);
        // The quota is filled by hand, and the right verdict that follows gives the game the
        // occasion to notice it.
        fate_state().fc = fate_state().fc_max;
        judge_right(hell);
        // The phone may not exist yet while the condition is being polled, so that is checked
        // before it is asked.
        autoplay([] { return exists<fate_phone_stageend>() && first<fate_phone_stageend>()->asking(); }, 600);
    }

    void choose(DeskPhone::Choice choice) { click(DeskPhone::button_box(choice).centre()); }

    // A day on which the fridge comes from the start.
    void open_with_food(double food, std::vector<Card> cards = {}) {
        load_slot();
        // The food has to be in place before the stage opens, because a ration is taken from it
        // during the visit.
        set_food(food);
        cards.push_back(Card::underwater);
        stage(fate_stage, cards);
        until("playroom_holodilnik_food", 300);
    }
};

TEST_F(FateShift, MetCardsFlyOffAndAQuestPaysOnce) {
    open(fate_stage, {Card::quest_heaven_5});
    for (int client = 0; client < 4; ++client) judge_right(heaven);
    wait(120);
    // Goal 2 alone has been met by four right verdicts, so its card goes and the other three stay.
    EXPECT_TRUE(panel().goals()[2].gone);
    EXPECT_FALSE(panel().goals()[0].gone || panel().goals()[1].gone || panel().goals()[3].gone);

    // A copy, not a reference, or the comparison below would set the new values against
    // themselves.
    const Onstage before = onstage();
    // The fifth verdict is a wrong one, and the quest still completes and pays 5 skulls and 5
    // favour.
    judge_wrong(heaven);
    wait(10);
    EXPECT_TRUE(exists("fatecards_sidequest_dead"_kind));
    EXPECT_EQ(onstage().onstage_b2skulls, before.onstage_b2skulls + 5);
    EXPECT_EQ(onstage().onstage_fate, before.onstage_fate + 5);
}

TEST_F(FateShift, ADayGivenUpWhileTheCardsHangStaysPaused) {
    stage(fate_stage);
    wait(120);
    surrender();
    until([] { return panel().status() != opt_fatecards_mainquest::Status::coming_down; }, 120);
    // The cards finishing their way down must not start the clock again on a day already given up.
    EXPECT_TRUE(frame_clock().paused());
}

// Out of their stack the cards stand side by side, the one under the pointer higher than the others, and go
// back into it once the pointer leaves them.
TEST_F(FateShift, TheCardsFanOutUnderThePointer) {
    open(fate_stage);
    wait(120);
    point_at({510, 1450});
    wait(10);
    // Stays valid across the waits, so each check sees the lifts of the current frame.
    const auto& goals = panel().goals();
    EXPECT_EQ(goals[0].lift, 150);
    EXPECT_EQ(goals[1].lift, 100);
    // Neighbours stand at least a full card width apart, so none covers another.
    for (std::size_t card = 1; card < goals.size(); ++card)
        EXPECT_GE(panel().place(goals[card]).x - panel().place(goals[card - 1]).x, 2 * card_half_size.x);
    point_at({800, 1450});
    wait(10);
    EXPECT_EQ(goals[1].lift, 100);
    EXPECT_EQ(goals[2].lift, 150);
    point_at({1100, 1450});
    wait(10);
    EXPECT_EQ(goals[2].lift, 0);
    EXPECT_EQ(panel().place(goals[2]).x, goals[2].corner.x);
}

TEST_F(FateShift, WorkingOnResumesTheClockAndFateRingsNoMore) {
    meet_quotas_and_listen();
    EXPECT_TRUE(load(saves::firstfatecall));
    const double clock = stage_state().stagetimer;
    click({1000, 820});
    wait(30);
    choose(fate_phone_stageend::work_on);
    // until() returns the number of frames it took. The clock may not move until the client is
    // there.
    EXPECT_NEAR(until([] { return client_at_desk(); }, 100), 60, 1);
    EXPECT_NEAR(stage_state().stagetimer, clock, 0.02);
    judge_right(hell);
    client_for(hell);
    // With the quota still met, another verdict and another client must let the clock run on.
    EXPECT_GT(stage_state().stagetimer, clock + 0.2);
}

TEST_F(FateShift, TheBusEndsTheDay) {
    meet_quotas_and_listen();
    choose(fate_phone_stageend::go_home);
    EXPECT_NEAR(until("stageend_trigger", 600), 6 * 60, 10);
    EXPECT_TRUE(onstage().onstage_autobus);
    EXPECT_EQ(ending(), StageEnd::otpravka);
}

TEST_F(FateShift, ADayLostDuringTheRideStaysLost) {
    meet_quotas_and_listen();
    choose(fate_phone_stageend::go_home);
    wait(300);
    // Comes 300 frames into a ride of about 360. The wait below reaches past the arrival, which
    // must neither add a second trigger nor change the reason.
    end_stage(StageEnd::nofood);
    until([] { return !exists<fate_phone_stageend>(); }, 100);
    EXPECT_EQ(count("stageend_trigger"_kind), 1);
    EXPECT_EQ(ending(), StageEnd::nofood);
}

TEST_F(FateShift, TheVisitAfterTheLastRationEndsTheDay) {
    open_with_food(3);
    // The last 3 are taken and saved on the first visit, yet the day goes on until the fridge
    // comes again, 682 frames later.
    EXPECT_EQ(load(saves::food), 0);
    EXPECT_NEAR(until("stageend_trigger", 800), 48 + 18 + 600 + 16, 2);
    EXPECT_EQ(ending(), StageEnd::nofood);
}

// Over the desk the fridge hangs just where the Reaper sits, and under the heaven cabin's corner, and behind
// both: in every frame of its visit it, and what it shakes out, are drawn before them wherever they lie
// across them, and they stay whole.
TEST_F(FateShift, TheFridgeAndItsFoodStayBehindTheReaperAndTheHeavenCabin) {
    open_with_food(50);
    const auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons, so boxes that merely touch do not overlap.
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    const auto sprite_of = [](const DrawList::value_type& entry) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        // Entries that are not sprites give an empty Sprite, so they match none of the names
        // looked for.
        return fill ? fill->sprite->sprite : Sprite{};
    };
    std::map<std::pair<std::string_view, std::string_view>, int> frames_behind;
    for (int frame = 0; frame < 90 && exists("playroom_holodilnik"_kind); ++frame) {
        wait(1);
        const DrawList& list = engine().draw_list();
        for (const Sprite front : {"s_hero_reaper"_sprite, "s_elevator_heaven"_sprite}) {
            const auto drawn = std::ranges::find(list, front, sprite_of);
            ASSERT_NE(drawn, list.end()) << front.name();
            const Rect covered = bounds_of(std::get<Quad>(*drawn).corners);
            for (auto entry = list.begin(); entry != list.end(); ++entry) {
                const Sprite sprite = sprite_of(*entry);
                if (sprite != "s_playroom_holodilnik"_sprite && sprite != "s_playroom_holodilnik_food"_sprite)
                    continue;
                if (!overlap(bounds_of(std::get<Quad>(*entry).corners), covered)) continue;
                // The list is in drawing order, so an earlier entry lies behind a later one.
                EXPECT_LT(entry, drawn) << sprite.name() << " over " << front.name() << " in frame " << frame;
                ++frames_behind[{sprite.name(), front.name()}];
            }
        }
    }
    // Guards against passing without a single overlap to check. The extra parentheses keep the
    // macro from splitting its argument at the comma inside the braces.
    EXPECT_GT((frames_behind[{"s_playroom_holodilnik", "s_hero_reaper"}]), 30);
    EXPECT_GT((frames_behind[{"s_playroom_holodilnik_food", "s_hero_reaper"}]), 10);
    EXPECT_GT((frames_behind[{"s_playroom_holodilnik", "s_elevator_heaven"}]), 30);
}

TEST_F(FateShift, ASmallRationIsSavedAtOnceAndLostFoodOnlyLater) {
    open_with_food(20, {Card::small_rations});
    create("fatecard_501_item1"_kind);
    // The small ration takes 3.5 from 20 and is in the save at once. The day's own count stands 10
    // lower, at 6.5, so the food lost to the item has not reached the save.
    EXPECT_DOUBLE_EQ(load(saves::food), 16.5);
    EXPECT_DOUBLE_EQ(fate_state().onstage_food, 6.5);
}

} // namespace
} // namespace ossuvel
