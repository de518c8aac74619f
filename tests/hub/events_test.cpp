/*
 * Plays the three rivals' events on an otherwise quiet stage, winning, ignoring or spoiling them,
 * and checks who pays for the outcome. An event is queued as the next visitor, autoplay brings it
 * on, and the test then either plays it or lets it run out. The helpers finish with the desk ready
 * for a verdict, so that events can follow one another within a test.
 */
#include "engine/prelude.h"
#include "hub/events/boiler.h"
#include "hub/events/squad.h"
#include "stage/stage_fixture.h"
#include "state/onstage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr Kind hunger = "eventhung_trigger"_kind;
constexpr Kind plague = "eventplag_trigger"_kind;
constexpr Kind war = "hero_eventwar"_kind;

// Each test is played once with the mouse and once with the pad.
class RivalsEvent : public QuietStage, public testing::WithParamInterface<bool> {
protected:
    void bring(Kind event) {
        if (GetParam()) use_pad();
        next(event);
        autoplay([&] { return exists(event); }, 600);
    }

    // An event that is won must not raise the count of visitors served rightly, so the count is
    // taken once the event is there and compared when the next client stands at the desk.
    void play(Kind event) {
        bring(event);
        const int served = stage_state().rightcount;
        autoplay([] { return client_at_desk() != nullptr; }, 3000);
        EXPECT_EQ(stage_state().rightcount, served);
        until([&] { return !exists(event); }, 600);
        until(ready_for_verdict, 600);
    }

    // Uses until where play uses autoplay: nobody acts for the player, and the event runs its
    // course.
    void sit_out(Kind event) {
        bring(event);
        until([&] { return !exists(event); }, 3000);
        until(ready_for_verdict, 600);
    }
};

TEST_P(RivalsEvent, EachIsWonAtItsSendersExpenseAndTheStageGoesOn) {
    open(31);
    for (const Kind event : {hunger, plague, war}) play(event);
    for (const Horseman rival : rival_horsemen) EXPECT_EQ(onstage().rep_change[rival], -5);
    for (const auto& wins : {saves::eventhung1count, saves::eventplag1count, saves::eventwar1count})
        EXPECT_EQ(load(wins), 1);
    EXPECT_EQ(stage_state().stagetimerK, 1);
    EXPECT_TRUE(onstage().onstage_markaplus);
}

TEST_P(RivalsEvent, OnAFateDayEachPaysFateEvenWithJumpingRatsAndCurses) {
    open(fate_stage, {Card::cursed_cauldron, Card::jumping_rats});
    // A long day leaves time for three events in a row.
    stage_state().stagetimermax = 1000;
    for (const Kind event : {hunger, plague, war}) play(event);
    // Each event won pays 5, so three make 15. The counter of wins stays at 0 on a fate day.
    EXPECT_EQ(onstage().onstage_fate, 15);
    EXPECT_EQ(load(saves::eventhung1count), 0);
}

TEST_P(RivalsEvent, AnEmptyBoilerDamagesTheWeakerElevator) {
    open(31);
    // With heaven at 2 against hell's 3, the damage must fall on heaven alone: 2 becomes 1 and 3
    // stays.
    stage_state().heavenhealth() = 2;
    sit_out(hunger);
    EXPECT_EQ(stage_state().heavenhealth(), 1);
    EXPECT_EQ(stage_state().hellhealth(), 3);
    EXPECT_EQ(onstage().onstage_hunger(), 10);
}

TEST_P(RivalsEvent, ACurseSpoilsOnlyItsOwnBoiler) {
    open(fate_stage, {Card::cursed_cauldron});
    bring(hunger);
    until([] { return first<boiler_eventhung>()->fully_shown(); }, 60);
    key('w');
    until([] { return !exists(hunger); }, 3000);
    // The damage may fall on either elevator, so the sum is checked: 3 + 3 less 1.
    EXPECT_EQ(stage_state().hellhealth() + stage_state().heavenhealth(), 5);
    play(hunger);
    EXPECT_EQ(onstage().onstage_fate, 5);
}

TEST_P(RivalsEvent, ASquadThatHasChargedCannotBeBeatenAfterAll) {
    open(29);
    bring(war);
    until([] { return !first<hero_eventwar>()->holds_out(); }, 600);
    while (exists(war)) key('w');
    EXPECT_EQ(stage_state().heavenhealth(), 2);
    EXPECT_EQ(load(saves::eventwar1count), 0);
    until(ready_for_verdict, 600);
}

TEST_P(RivalsEvent, ASquadThatHeavenCannotTakeIsNotCountedAsServed) {
    open(fate_stage);
    bring(war);
    const int served = stage_state().rightcount;
    first<hero_eventwar>()->charge_now();
    until(
        [] {
            // Repeated at each check, this keeps sending heaven's elevator off, so that it is not
            // there to take the squad when it reaches the desk.
            elevator_to(Destination::heaven).go = true;
            return desk_occupant() != nullptr;
        },
        100);
    wait(1);
    ASSERT_TRUE(first<hero_eventwar>()->can_be_judged());
    press(Destination::hell);
    EXPECT_EQ(first<hero_eventwar>()->p_wherego, Destination::hell);
    // The squad does go to hell as pressed, yet the count of right verdicts must not move.
    EXPECT_EQ(stage_state().rightcount, served);
}

INSTANTIATE_TEST_SUITE_P(By, RivalsEvent, testing::Bool(),
                         [](const auto& run) { return run.param ? "Pad" : "Mouse"; });

} // namespace
} // namespace ossuvel
