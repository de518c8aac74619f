/*
 * Checks what preparing a stage leaves behind: the catastrophe chance, redeemed purchases, fate
 * card effects, forced signs and cleared input. Most tests write saves, flags or input first, run
 * the set-up and then read the shared state, so the order of those steps matters. The chance is
 * instead computed directly, from a table of stage, bonus and cards.
 */
#include "stage/setup.h"

#include "stage/stage_fixture.h"
#include "state/input_state.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using StageSetUp = QuietStage;

TEST_F(StageSetUp, LaterRulesOverrideEarlierOnesInTheCatastropheChance) {
    struct Case {
        int stage;
        bool met;
        std::optional<Bonus> bonus;
        std::set<Card> cards;
        double chance;
    };
    // Each row sets rules against each other, and the later one wins. Stage 15 alone gives 55.5
    // and the bonus turns it into 0, but on stage 50 the stage's own 100 beats the same bonus.
    // Among cards, instant_overtime overrides certain_catastrophe, and war_catastrophe overrides
    // no_catastrophe.
    const std::vector<Case> cases{
        {5, true, Bonus::certain_catastrophe, {}, 0},
        {6, false, Bonus::no_catastrophe, {}, 100},
        {14, true, Bonus::certain_catastrophe, {}, 0},
        {15, true, {}, {}, 55.5},
        {15, true, Bonus::no_catastrophe, {}, 0},
        {50, true, Bonus::no_catastrophe, {}, 100},
        {100, true, {}, {}, 75},
        {100, false, {}, {}, 100},
        {100, true, {}, {Card::certain_catastrophe, Card::instant_overtime}, 0},
        {100, true, {}, {Card::no_catastrophe, Card::war_catastrophe}, 100},
    };
    for (const Case& day : cases) {
        // Clears the bonus of the previous row, which would otherwise still be active in this one.
        stagebonus() = {};
        if (day.bonus) stagebonus().bonusact[*day.bonus] = true;
        fate_cards().in_force = day.cards;
        EXPECT_EQ(catastrophe_chance(day.stage, day.met, 775), day.chance) << "stage " << day.stage;
    }
}

TEST_F(StageSetUp, RedeemsWhatWasBoughtAndKeepsAnUnpaidPenalty) {
    load_slot();
    store(saves::bonus1, Bonus::extra_minute);
    store(saves::bonus1bought, true);
    store(saves::bonus2, Bonus::shield);
    store(saves::bonus2bought, false);
    // For a penalty, bought means paid off. While unpaid it takes effect and stays in the save, as
    // the rival's reputation of 50 shows; once paid, the next set-up drops it.
    store(saves::penalty1, Penalty::stronger_rivals);
    store(saves::penalty1bought, false);
    stage(9);

    EXPECT_EQ(stage_state().stagetimermax, 360);
    EXPECT_EQ(stage_state().rightcountmax, 35);
    EXPECT_FALSE(active(Bonus::shield));
    EXPECT_FALSE(is_stored(saves::bonus1));
    EXPECT_TRUE(is_stored(saves::penalty1));
    EXPECT_EQ(load(saves::reputation(load(saves::boosted_rival).value())), 50);

    store(saves::penalty1bought, true);
    stage(9);
    EXPECT_FALSE(active(Penalty::stronger_rivals));
    EXPECT_FALSE(is_stored(saves::penalty1));
}

TEST_F(StageSetUp, AFateDayFollowsItsCardsAndNoShopFlag) {
    load_slot();
    // Raised before the set-up, so that there is a leftover shop flag for the fate day to clear.
    stagebonus().penaltyact[Penalty::fragile_doors] = true;
    stage(fate_stage, {Card::weak_hell, Card::shorter_day, Card::longer_overtime, Card::instant_overtime});

    EXPECT_FALSE(active(Penalty::fragile_doors));
    EXPECT_EQ(stage_state().health, (PerDestination<int>{2, 3, 3}));
    EXPECT_EQ(stage_state().stagetimermax, 90);
    EXPECT_EQ(stage_state().addstagetimermax, 20);
}

TEST_F(StageSetUp, SpyAgentsUseUpNoneOfTheForcedSigns) {
    for (int day : {22, 29, 30, 39, 41, 43, 44, 45, 47}) {
        stage(day);
        EXPECT_EQ(onstage().onstage_forcesign.due, 3) << "stage " << day;
    }
}

TEST_F(StageSetUp, ForgetsAVerdictLeftPendingByTheLastStage) {
    load_slot();
    // Written before open(), which has to discard it. If it survived, the frames after the first
    // client becomes ready would let it act as a verdict.
    input_state().button_key_virtual = Destination::hell;
    open(1);
    wait(5);
    EXPECT_EQ(stage_state().hellhealth(), 3);
    EXPECT_FALSE(input_state().button_key_virtual);
}

} // namespace
} // namespace ossuvel
