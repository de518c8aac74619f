/*
 * Checks the rules that apply on a fate day: overtime, quotas, and the cards that change the
 * clock, the doors' health or the trapdoor. Each test opens the fate stage with the cards it
 * needs, then overwrites clock, quotas or healths in the shared state and gives verdicts through
 * the fixture. Such values have to be written after open(), which sets the stage up and plays
 * through the briefing.
 */
#include "stage/stage_fixture.h"

namespace ossuvel {
namespace {

using enum Destination;
using FateDay = QuietStage;

TEST_F(FateDay, RightVerdictsRenewTheOvertimeAndMistakesDoNot) {
    open(fate_stage);
    StageState& day = stage_state();
    // The client belongs in hell, so hell is the right door and heaven a mistake. The press comes
    // 2.5 into overtime and puts the timer back on its limit; the result is the overtime then
    // left.
    const auto overtime_after = [&](Destination door) {
        client_for(hell);
        day.stagetimer = day.stagetimermax + 2.5;
        press(door);
        EXPECT_EQ(day.stagetimer, day.stagetimermax);
        return day.addstagetimermax;
    };
    EXPECT_EQ(overtime_after(hell), 9.5);
    // A mistake only deducts what was used: 9.5 - 2.5 = 7. Below, 3.25 - 2.5 would leave 0.75, but
    // the right verdict raises it to 3.
    EXPECT_EQ(overtime_after(heaven), 7);
    day.addstagetimermax = 3.25;
    EXPECT_EQ(overtime_after(hell), 3);
    EXPECT_EQ(onstage().onstage_fate, 2);
}

TEST_F(FateDay, ARunnerHoldsTheOvertime) {
    open(fate_stage);
    client_for(hell).client_class = ClientClass::skorohod;
    // Exactly on the limit, so that any overtime running during the 30 frames would show.
    stage_state().stagetimer = stage_state().stagetimermax;
    wait(30);
    EXPECT_EQ(stage_state().stagetimer, stage_state().stagetimermax);
}

TEST_F(FateDay, QuotasFillUpToTheirTargetsAndThenEarnFate) {
    open(fate_stage, {Card::double_quota, Card::quest_hell_5});
    fate_state().fc_max = {3, 2, 2};
    fate_state().mainquestplay = false;
    // Under double_quota each verdict adds 2: hell goes to 2 and then stops at its target of 3
    // instead of reaching 4, while heaven and purgatory reach 2 with one verdict each.
    for (Destination door : {hell, hell, heaven, purgatory}) judge_right(door);
    EXPECT_EQ(fate_state().fc, fate_state().fc_max);
    EXPECT_EQ(fate_cards().quest_progress[Card::quest_hell_5], 4);
    EXPECT_EQ(onstage().onstage_fate, 0);

    judge_right(heaven);
    EXPECT_EQ(onstage().onstage_fate, 1);
    EXPECT_EQ(onstage().onstage_skulls, 0);
}

TEST_F(FateDay, ClockCardsMoveTheMainTimeOnly) {
    struct Case {
        Card card;
        Destination door; // the client belongs in hell
        double before, after;
    };
    // The moved time stays between 0 and the limit of 120: 119 + 2 stops at 120, and a rewind from
    // 10 stops at 0. At 124 the day is in overtime, so the timer returns to 120 and is not
    // rewound.
    for (const auto& [card, door, before, after] : {
             Case{Card::instant_overtime, heaven, 10, 120},
             Case{Card::right_sends_hasten, hell, 50, 52},
             Case{Card::right_sends_hasten, hell, 119, 120},
             Case{Card::wrong_sends_rewind, heaven, 10, 0},
             Case{Card::wrong_sends_rewind, heaven, 124, 120},
         }) {
        open(fate_stage, {card});
        client_for(hell);
        stage_state().stagetimerK = 0;
        // Set only now because client_for may let many frames pass, which would move the clock off
        // the starting value.
        stage_state().stagetimer = before;
        press(door);
        EXPECT_EQ(stage_state().stagetimer, after) << number_of(card);
    }
}

TEST_F(FateDay, CollateralDamageNeverBreaksBothElevators) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        open(fate_stage, {Card::collateral_damage, Card::shuffled_health});
        // The mistake takes hell from 1 to 0. Collateral damage to heaven would break it too, so
        // purgatory pays instead, 3 to 2; repeated attempts would expose a random choice of door.
        stage_state().health = {1, 1, 3};
        judge_wrong(hell);
        EXPECT_EQ(stage_state().health, (PerDestination<int>{0, 1, 2}));
    }
}

TEST_F(FateDay, EveryVerdictShufflesTheHealthsUnderTheCardAndBreaksNothing) {
    open(fate_stage, {Card::shuffled_health});
    fate_state().mainquestplay = false;
    std::set<int> seen;
    for (int verdict = 0; verdict < 8; ++verdict) {
        judge_right(heaven);
        seen.insert(stage_state().health.begin(), stage_state().health.end());
    }
    // Comparing the whole set shows both that the healths 1, 2 and 3 all occurred and that none
    // fell to 0.
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
}

TEST_F(FateDay, TheHighTideShutsTheTrapdoor) {
    open(fate_stage);
    activate(Card::lava_tide);
    fate_cards().lava_tide.rise = fate_cards().lava_tide.full_rise;
    judge_right(purgatory);
    EXPECT_EQ(stage_state().rightcount, 0);
    // One step below the full rise is enough to open the trapdoor again, and the client refused
    // before is still at the desk to be judged.
    fate_cards().lava_tide.rise -= 1;
    judge_right(purgatory);
    EXPECT_EQ(stage_state().rightcount, 1);
}

TEST_F(FateDay, AQueueEmptiedByTheClosingCleanIsRefilled) {
    open(fate_stage);
    stage_state().stagetimer = stage_state().stagetimermax - 4;
    hero_pools().stageherolist = {"reaper_phone"_kind, "pranker_phone"_kind};
    judge_right(hell);
    until([] { return client_at_desk(); }, 30);
}

} // namespace
} // namespace ossuvel
