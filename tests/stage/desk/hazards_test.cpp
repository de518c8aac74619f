// Stealers and cages.

#include "engine/objects.h"
#include "stage/desk/cage.h"
#include "stage/desk/stealer.h"
#include "stage/stage_fixture.h"

namespace ossuvel {
namespace {

class Stealers : public QuietStage {
protected:
    // The client is at the desk before the stealer enters, 500 left of the view and level with the
    // desk. Returning a handle lets a test see the client vanish, since it turns false once the
    // client is destroyed.
    Handle<DeskOccupant> hunt_client(Kind stealer = "stealer1"_kind) {
        hero_parent& client = client_for(Destination::heaven);
        create(stealer, {camera().left - 500, desk_spot.y});
        return client;
    }

    int wait_until_gone() {
        return until([] { return !exists<stealer_parent>(); }, 500);
    }
};

TEST_F(Stealers, CarryAnUnjudgedClientOffAndTakeOneFromTheCount) {
    open(8);
    // Gives the theft something to take: this verdict makes the count 1, and the theft brings it
    // back to 0.
    judge_right(Destination::hell);
    const auto client = hunt_client("stealer8"_kind);
    EXPECT_NEAR(until([] { return !desk_occupant(); }, 500), 5.6 * 60, 5);
    wait_until_gone();
    EXPECT_EQ(stage_state().rightcount, 0);
    EXPECT_TRUE(exists("stealer8_meat"_kind));
    until(ready_for_verdict, 100);
    EXPECT_FALSE(client);
}

TEST_F(Stealers, LeaveEmptyWhenTheirClientIsSentOrGone) {
    open(8);
    hunt_client();
    press(Destination::heaven);
    EXPECT_LT(wait_until_gone(), 60);
    // Destroying the client is no verdict, so the count stays at the 1 earned by the press above.
    hunt_client()->destroy();
    EXPECT_LT(wait_until_gone(), 60);
    EXPECT_EQ(stage_state().rightcount, 1);
}

TEST_F(Stealers, AVengefulOneDentsADoorButBreaksNone) {
    open(fate_stage, {Card::vengeful_stealers});
    // From 2, one dent leaves a door at 1 and a second would break it. Twelve rounds are enough to
    // reach all three doors, and every further dent must be withheld for the healths to end at 1,
    // 1, 1.
    stage_state().health.fill(2);
    for (int round = 0; round < 12; ++round) {
        hunt_client("stealer5"_kind);
        press(Destination::heaven);
        wait_until_gone();
    }
    EXPECT_EQ(stage_state().health, (PerDestination<int>{1, 1, 1}));
}

TEST_F(Stealers, AViolentTheftBringsTheRepairmanOrEndsTheDay) {
    int repairs = 0, endings = 0;
    while (repairs + endings < 8) {
        open(fate_stage, {Card::violent_stealers, Card::fast_stealers});
        // At 1 a single hit breaks the door it strikes: a broken purgatory ends the day, a broken
        // elevator brings the repairman.
        stage_state().health.fill(1);
        hunt_client();
        wait_until_gone();
        EXPECT_EQ(stage_state().stage_end, stage_state().purgatoryhealth() == 0);
        EXPECT_NE(stage_state().stage_end, exists("hero_lifter"_kind));
        ++(stage_state().stage_end ? endings : repairs);
    }
    // The product is above 0 only if both outcomes came up: 7 * 1 passes, 8 * 0 does not.
    EXPECT_GT(repairs * endings, 0);
}

using Cage = QuietStage;

TEST_F(Cage, BlocksVerdictsUntilThreeHitsBetweenRattlesHaveBrokenIt) {
    open(8);
    const hero_parent& client = client_for(Destination::hell);
    const Handle cage = create<penalty_cage>(desk_spot);
    wait(30);
    EXPECT_EQ(cage->position, desk_spot);
    press(Destination::hell);
    EXPECT_TRUE(cage->shake);
    // The refused press has set the cage rattling, and a click during the rattle is no hit, so hp
    // stays at 3.
    click(*cage);
    EXPECT_EQ(cage->hp, 3);

    for (int hit = 0; hit < 3; ++hit) {
        // Lets the rattle of the previous click die down, or this click would not count.
        wait(20);
        click(*cage);
    }
    EXPECT_TRUE(cage);
    wait(20);
    EXPECT_FALSE(cage);
    EXPECT_FALSE(client.p_wherego);
    press(Destination::hell);
    EXPECT_EQ(stage_state().rightcount, 1);
}

TEST_F(Cage, TheBotGetsThroughCagesAndStealersByPad) {
    stage(44);
    use_pad();
    stagebonus().penaltyact[Penalty::cages] = true;
    hero_pools().stageherolist.assign(100, "hero_n1"_kind);
    stage_state().chance_catastrofa = 0;
    autoplay("penalty_cage_dead", 3000);
    autoplay("stealer_parent", 3000);
    autoplay([] { return stage_state().rightcount >= 10; }, 3000);
    EXPECT_TRUE(onstage().onstage_markaplus);
}

} // namespace
} // namespace ossuvel
