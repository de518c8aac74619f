/*
 * Checks when a day ends and which ending it gets: broken doors, lateness, the last verdict or
 * surrender. Tests bring the shared stage state close to an ending, by health, timer or count, and
 * then take the last step with a verdict or by waiting. An ending shows in two places, the
 * stage_end flag and the trigger object that carries its type, and expect_end requires both.
 */
#include "stage/stage_fixture.h"

namespace ossuvel {
namespace {

using enum Destination;

class StageEnds : public QuietStage {
protected:
    // Empty while no trigger exists, so a missing trigger fails the comparison in expect_end
    // instead of being dereferenced.
    static std::optional<StageEnd> ending() {
        const auto* trigger = first<StageEndTrigger>("stageend_trigger"_kind);
        return trigger ? std::optional(trigger->type) : std::nullopt;
    }

    void expect_end(StageEnd type) {
        EXPECT_TRUE(stage_state().stage_end);
        EXPECT_EQ(ending(), type);
    }
};

TEST_F(StageEnds, WhenADoorBreaksOnTheThirdMistake) {
    for (Destination door : every<Destination>) {
        open(8);
        judge_wrong(door);
        judge_wrong(door);
        EXPECT_FALSE(stage_state().stage_end);
        judge_wrong(door);
        expect_end(door == purgatory ? StageEnd::zdorovyaguards : StageEnd::zdorovyelift);
    }
}

TEST_F(StageEnds, NotWhileTheRepairmanCanStillCome) {
    open(8);
    stagebonus().bonusact[Bonus::repairman] = true;
    stage_state().hellhealth() = 1;
    judge_wrong(hell);
    EXPECT_TRUE(exists("hero_lifter"_kind));
    // Waiting for the next client gives the repairman time to finish, and hell is back from 0 to
    // 3.
    client_for(hell);
    EXPECT_EQ(stage_state().hellhealth(), 3);

    // With fragile doors a single mistake breaks even a door at 3, and this time no repair saves
    // the day.
    stagebonus().penaltyact[Penalty::fragile_doors] = true;
    judge_wrong(hell);
    expect_end(StageEnd::zdorovyelift);
}

TEST_F(StageEnds, TenSecondsLateForAClientStillAtTheDesk) {
    open(1);
    stage_state().stagetimer = stage_state().stagetimermax;
    // Ten seconds at 60 frames a second, counted from the limit set above.
    EXPECT_EQ(until([] { return stage_state().stage_end; }), 600);
    expect_end(StageEnd::vremya);
}

TEST_F(StageEnds, WithAVerdictInOvertimeWhichWinsIfItWasTheLast) {
    // With 2 missing, the verdict leaves the count one short and the day ends as late; with 1
    // missing it reaches rightcountmax and the day is won.
    for (int missing : {2, 1}) {
        open(1);
        stage_state().stagetimer = stage_state().stagetimermax;
        stage_state().rightcount = stage_state().rightcountmax - missing;
        judge_right(heaven);
        until([] { return stage_state().stage_end; }, 30);
        expect_end(missing == 1 ? StageEnd::otpravka : StageEnd::vremya);
    }
}

TEST_F(StageEnds, OnSurrender) {
    open(1);
    surrender();
    wait();
    expect_end(StageEnd::surrend);
}

TEST_F(StageEnds, AFateDayGoesOnInOvertimeUnlessItsCardForbidsIt) {
    // The blank card is the control: the same late verdict must leave that day running.
    for (Card card : {Card::blank, Card::no_overtime}) {
        open(fate_stage, {card});
        stage_state().stagetimer = stage_state().stagetimermax;
        judge_right(hell);
        wait(60);
        EXPECT_EQ(stage_state().stage_end, card == Card::no_overtime);
    }
}

} // namespace
} // namespace ossuvel
