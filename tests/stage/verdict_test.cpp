/*
 * Checks how a verdict gets from a press, click or the game's own call to its consequences. Tests
 * take a client from the fixture, send them to a door and read the result from the client, the
 * shared counts and healths, the popups or the elevators. A client has to be ready before each
 * verdict, because a press on a shut, refused or busy door takes nobody and leaves the client at
 * the desk.
 */
#include "shell/texts.h"
#include "stage/popups.h"
#include "stage/stage_fixture.h"
#include "stage/tally.h"
#include "state/input_state.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Destination;
using Verdict = QuietStage;

// Dereferences the popup unchecked, so it may be called only after a verdict on hell has raised
// one.
std::string hell_popup() {
    return first<Popup>("elevator_hell_dialog"_kind)->text.pages().at(0);
}

TEST_F(Verdict, APressChoosesTheDoorUnderIt) {
    // The points lie on both sides of the edges: for hell, x = 500 and 750 and y = 1200 still
    // count, while 499, 751 and 1201 miss. A missed press leaves the client at the desk for the
    // next row.
    const std::vector<std::pair<Vec2, std::optional<Destination>>> presses{
        {{499, 900}, {}},    {{751, 900}, {}},   {{600, 1201}, {}},     {{940, 1160}, {}},
        {{750, 1200}, hell}, {{500, 600}, hell}, {{1250, 600}, heaven}, {{1000, 1260}, purgatory},
    };
    open(8);
    for (const auto& [point, door] : presses) {
        const hero_parent& client = client_for(door.value_or(hell));
        click(point);
        EXPECT_EQ(client.p_wherego, door) << point.x << ", " << point.y;
    }
}

TEST_F(Verdict, TheMirrorSwapsThePlayersSidesButNotTheGames) {
    open(8);
    stagebonus().penaltyact[Penalty::mirror] = true;
    client_for(heaven);
    press(hell);
    client_for(hell);
    // The right-hand side, normally heaven's, sends to hell under the mirror.
    click({1300, 900});
    client_for(hell);
    // A verdict given by the game is not swapped, so it names the real door. It stays pending
    // until a frame has passed, hence the wait.
    press_verdict_for_player(hell);
    wait();
    judge_right(purgatory);
    EXPECT_EQ(stage_state().rightcount, 4);
}

TEST_F(Verdict, ShutRefusedAndBusyDoorsTakeNobody) {
    open(7);
    hero_parent& client = client_for(hell);
    client.p_noto[heaven] = true;
    press(purgatory);
    press(heaven);
    EXPECT_TRUE(exists("hero_dialog_noheaven"_kind));
    // Sends the cabin away, so that hell, though the right door, is busy when its key is pressed.
    elevator_to(hell).leave();
    press(hell);
    EXPECT_FALSE(client.p_wherego);

    until(ready_for_verdict);
    press_verdict_for_player(purgatory);
    press(hell);
    EXPECT_FALSE(client.p_wherego) << "a pending verdict shuts the player out";
    // Refused presses are not mistakes and cost no door any health.
    EXPECT_EQ(stage_state().health, (PerDestination<int>{3, 3, 3}));
}

TEST_F(Verdict, TwoKeysInOneFrameJudgeOnce) {
    open(8);
    client_for(hell);
    // Both taps wait in the same frame as hell's key below. Hell, the right door, is the one that
    // counts, and the others add no second verdict.
    input().keys.tap(key_of('D'));
    input().keys.tap(key_of('S'));
    press(hell);
    EXPECT_EQ(stage_state().rightcount, 1);
    EXPECT_TRUE(onstage().onstage_markaplus);
}

TEST_F(Verdict, SkullsArePaidOncePerClientWithABonusForNoTouch) {
    open(8);
    judge_right(hell);
    // Touching the client forfeits the bonus skull but not the ordinary one: after this verdict
    // there are 2 skulls and still 1 bonus.
    click(client_for(heaven).position);
    press(heaven);
    // Lowers the count from 2 to 1. The next right verdict restores it to 2 but pays no skull,
    // since that place in the count was already paid for.
    take_back_served();
    judge_right(purgatory);

    EXPECT_EQ(stage_state().rightcount, 2);
    EXPECT_EQ(onstage().onstage_skulls, 2);
    EXPECT_EQ(onstage().onstage_bskulls, 1);
}

TEST_F(Verdict, TheShieldForgivesBeforeTheCatastropheOrBesideItsShield) {
    struct Case {
        CatastropheMode before;
        std::vector<Bonus> held;
        bool forgiven;
        CatastropheMode after;
        std::vector<Bonus> left;
    };
    using enum CatastropheMode;
    constexpr Bonus shield = Bonus::shield;
    constexpr Bonus catastrophe_shield = Bonus::catastrophe_shield;
    // The shield alone forgives only when no catastrophe has begun; in a running one the mistake
    // loses the catastrophe and the shield is kept. The catastrophe shield alone keeps a running
    // one going but lets the door take damage. Holding both forgives the mistake, and the
    // catastrophe shield is used up only if the catastrophe was still running.
    for (const auto& [before, held, forgiven, after, left] : {
             Case{none, {shield}, true, none, {}},
             Case{running, {shield}, false, lost, {shield}},
             Case{won, {shield}, false, won, {shield}},
             Case{running, {catastrophe_shield}, false, running, {}},
             Case{won, {catastrophe_shield}, false, won, {catastrophe_shield}},
             Case{running, {shield, catastrophe_shield}, true, running, {}},
             Case{lost, {shield, catastrophe_shield}, true, lost, {catastrophe_shield}},
         }) {
        open(8);
        for (Bonus bonus : held) stagebonus().bonusact[bonus] = true;
        stage_state().mode_catastrofa = before;
        judge_wrong(hell);

        SCOPED_TRACE(testing::Message() << static_cast<int>(before) << ", " << held.size() << " held");
        EXPECT_EQ(stage_state().hellhealth(), forgiven ? 3 : 2);
        EXPECT_EQ(onstage().onstage_markaplus, forgiven);
        EXPECT_EQ(hell_popup(), tr_text_common(forgiven ? 2 : 0));
        EXPECT_EQ(stage_state().mode_catastrofa, after);
        for (Bonus bonus : {shield, catastrophe_shield})
            EXPECT_EQ(active(bonus), std::ranges::find(left, bonus) != left.end()) << static_cast<int>(bonus);
    }
}

TEST_F(Verdict, OneBannerShowsAtATimeAndFadesWithItsSecondLine) {
    open(8);
    judge_wrong(hell);
    judge_right(heaven);
    EXPECT_FALSE(exists("error_side_dialog"_kind));
    EXPECT_EQ(until([] { return !exists("fine_side_dialog"_kind); }), 99);
    // Counted from the frame in which the first line vanished, so the second may outlast it by at
    // most 10 frames.
    EXPECT_LE(until([] { return !exists("fine_side_dialog2"_kind); }), 10);
}

TEST_F(Verdict, ADamagedOrSlowedElevatorComesBackLater) {
    open(8);
    // The usual absence is 25 frames. A door at health 1 doubles it to 50, and the penalty adds
    // half: 37.5, which takes 38 whole frames.
    for (const auto& [health, slowed, frames] : {std::tuple{3, false, 25}, {1, false, 50}, {3, true, 38}}) {
        stage_state().heavenhealth() = health;
        stagebonus().penaltyact[Penalty::slow_doors] = slowed;
        elevator_to(heaven).leave();
        EXPECT_EQ(until([] { return !elevator_to(heaven).go; }), frames);
    }
}

TEST_F(Verdict, CabinsTakeTheirRidersOutOfTheRoom) {
    open(8);
    for (Destination door : elevator_doors) {
        // A handle, because the rider is destroyed on the way and a reference would be left
        // dangling.
        const Handle<hero_parent> rider = client_for(door);
        press(door);
        until([&] { return !rider; }, 240);
    }
    EXPECT_EQ(count("hero_parent"_kind), 1);
}

TEST_F(Verdict, OnlyARightVerdictOnTheFirstAgentEndsTheirLesson) {
    for (bool right : {false, true}) {
        open(22);
        // open() cleared the agents' turns, so this brings the agent in right after one ordinary
        // client.
        stage_state().onstage_turnagent[0] = 1;
        const Handle<hero_parent> agent = stage_state().target_spyagent[0];
        judge_right(hell);
        ASSERT_TRUE(agent.is(&client_for(heaven)));
        press(right ? heaven : hell);
        // Either verdict uses up the agent, but only the right one is saved as the lesson learnt.
        EXPECT_FALSE(stage_state().target_spyagent[0]);
        EXPECT_EQ(load(saves::firstagent), right);
    }
}

} // namespace
} // namespace ossuvel
