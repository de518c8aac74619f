/*
 * Opens stages with chosen cards and checks what they do to the clients, the clock and the health
 * of the cabins. until() runs frames until its condition holds, within a limit in frames, while
 * judge_right and judge_wrong pass the verdicts that set many cards off. Some tests write to the
 * live state in fate_cards() and stage_state() to shorten a card's course or to set up a case. The
 * threats are fended off once by mouse and once by pad, and the last test plays a whole day with
 * each card.
 */
#include "engine/audio.h"
#include "fate/cards/attacks.h"
#include "hub/events/squad.h"
#include "shell/vignette.h"
#include "stage/stage_fixture.h"

namespace ossuvel {
namespace {

using enum Destination;

class CardObjects : public QuietStage {
protected:
    void open_with(Card card) { open(fate_stage, {card}); }

    // ASSERT_TRUE returns from this helper alone, so the calling test goes on even when no slab
    // has come.
    void poke_until_the_slab_falls(const hero_parent& client) {
        for (int press = 0; press < 7; ++press) click(client.position + Vec2{0, 60});
        ASSERT_TRUE(exists("fatecard_303_item1"_kind));
    }

    // Empty as long as nothing has ended the day.
    static std::optional<StageEnd> ending() {
        const auto* trigger = first<StageEnding>("stageend_trigger"_kind);
        return trigger ? std::optional(trigger->type) : std::nullopt;
    }
};

// For the cards that the player fends off: once with the mouse, once with the pad.
class CardThreats : public CardObjects, public testing::WithParamInterface<bool> {
protected:
    // Hides the base version, so that tests of this class switch to the pad once the stage is
    // open.
    void open_with(Card card) {
        CardObjects::open_with(card);
        if (GetParam()) use_pad();
    }

    void tap(Vec2 point, PadButton button) { GetParam() ? pad(button) : click(point); }
};
INSTANTIATE_TEST_SUITE_P(MouseAndPad, CardThreats, testing::Bool());

TEST_F(CardObjects, TheTideShutsTheHatchOnlyAtItsHeightAndStartsOver) {
    open_with(Card::lava_tide);
    // Held by reference, so the values read below follow the tide as frames pass.
    const auto& tide = fate_cards().lava_tide;
    until([&] { return tide.rise == tide.full_rise; }, 17 * 60);
    const Handle<hero_parent> client = client_for(purgatory);
    press(purgatory);
    // No destination was set: at full height the press is refused. The same press is accepted as
    // soon as the tide has begun to fall.
    EXPECT_FALSE(client->p_wherego);
    until([&] { return tide.rise < tide.full_rise; }, 5 * 60);
    press(purgatory);
    EXPECT_EQ(client->p_wherego, purgatory);
    wait(130);
    EXPECT_EQ(tide.rise, 0);
    EXPECT_LT(tide.wait_clock, 1);
}

TEST_F(CardObjects, TheFloodEndsTheDayHalfAMinuteAfterTheFirstMistake) {
    open_with(Card::flood);
    judge_wrong(hell);
    // Half a minute is 1800 frames. The end has to come after frame 1820 and by frame 1832,
    // counted from here.
    wait(1820);
    EXPECT_FALSE(ending());
    wait(12);
    EXPECT_EQ(ending(), StageEnd::trouble513);
}

TEST_F(CardObjects, TheHourglassDoublesTheClockAndRefundsOnlyAFaultlessRun) {
    for (bool faultless : {true, false}) {
        open_with(Card::double_time);
        // One verdict is enough to settle the card, right or wrong.
        fate_cards().double_time.sends_needed = 1;
        until([] { return fate_cards().double_time.item_out; }, 32 * 60);
        const double before = stage_state().stagetimer;
        wait(240);
        // 240 frames are 4 seconds, which the doubled clock counts as 8.
        EXPECT_NEAR(stage_state().stagetimer - before, 8, 0.1);
        faultless ? judge_right(hell) : judge_wrong(hell);
        wait(60);
        // After a mistake one ordinary second follows, 8 + 1 = 9. After a faultless run the clock
        // stands near 3, so about 6 seconds have been given back.
        EXPECT_NEAR(stage_state().stagetimer - before, faultless ? 3 : 9, 0.7);
    }
}

TEST_F(CardObjects, TheDeskGhostTakesFourSecondsAlongAndComesBack) {
    constexpr Kind ghost = "fatecard_706_item1"_kind;
    open_with(Card::desk_ghost);
    until([&] { return exists(ghost); }, 7 * 60);
    const double before = stage_state().stagetimer;
    judge_right(hell);
    EXPECT_NEAR(stage_state().stagetimer - before, 4, 0.1);
    // The ghost is gone six seconds after the verdict and has to be back within two more.
    wait(6 * 60);
    EXPECT_FALSE(exists(ghost));
    until([&] { return exists(ghost); }, 2 * 60);
}

TEST_F(CardObjects, LightningTakesAClientWithoutAVerdict) {
    open_with(Card::drifter);
    const Handle<hero_parent> client = client_for(hell);
    // The handle empties when the client is gone, though no door was pressed.
    until([&] { return !client; }, 14 * 60);
    until(ready_for_verdict, 120);
    // The lost client counts neither as a right verdict nor against the health of hell.
    EXPECT_EQ(stage_state().rightcount, 0);
    EXPECT_EQ(stage_state().hellhealth(), full_health);
}

TEST_F(CardObjects, TheSlabCrushesOnlyTheClientItWasDroppedOn) {
    open_with(Card::slab);
    const Handle<hero_parent> crushed = client_for(hell);
    poke_until_the_slab_falls(*crushed);
    wait(60);
    EXPECT_EQ(crushed->sprite, "s_fatecard_303_skeleton"_sprite);
    EXPECT_EQ(crushed->hp, 1);
    judge_right(hell);

    const Handle<hero_parent> spared = client_for(heaven);
    poke_until_the_slab_falls(*spared);
    press(heaven);
    // Looked at frame by frame, because a skeleton shown for a moment would be missed at the end.
    // The first victim may still be in the room, hence the exception for it, and the spared client
    // may leave before the loop is over, hence the check of its handle.
    for (int frame = 0; frame < 60; ++frame) {
        wait(1);
        for (const hero_parent& client : each<hero_parent>())
            ASSERT_TRUE(&client == crushed.get() || client.sprite != "s_fatecard_303_skeleton"_sprite);
        if (spared) {
            ASSERT_EQ(spared->hp, 0);
        }
    }
}

TEST_F(CardObjects, TheTurretTakesBackOneDeservingClientAndThenReloads) {
    open_with(Card::heaven_shooter);
    // The loop value is the count expected after that verdict: the first client is taken back and
    // leaves 0, the second one stays and makes 1.
    for (int served : {0, 1}) {
        judge_right(heaven);
        wait(70);
        EXPECT_EQ(stage_state().rightcount, served);
    }
}

TEST_P(CardThreats, TheCreatureIsHeldOffByPressesAndASlowClockButNotByIdling) {
    open_with(Card::creeping_creature);
    const CreepingDark& creature = *first<CreepingDark>("fatecard_612_item1"_kind);
    until([&] { return creature.dt_dist0 > 4; }, 300);
    tap({400, 560}, pad_y);
    wait(60);
    EXPECT_NEAR(creature.dt_dist0, 3.2, 0.15);
    // The slow clock is set again before each frame, so it holds for all 240 whatever the game
    // does to it, and the creature is driven back to 0.
    for (int frame = 0; frame < 240; ++frame) {
        stage_state().stagetimerK = 0.2;
        wait(1);
    }
    EXPECT_EQ(creature.dt_dist0, 0);
    stage_state().stagetimerK = 1;
    // With the clock at its usual speed and no press, the creature gets all the way from 0 to
    // ending the day.
    wait(380);
    EXPECT_EQ(ending(), StageEnd::porajenie);
}

TEST_P(CardThreats, TheSpiderCanBeShooedButBitesIfTheReaperMovesFirst) {
    const auto perched = [] { return fate_cards().spider.on_reaper; };
    open_with(Card::spider);
    until(perched, 12 * 60);
    // Once shooed, the spider lets the next verdict pass. The same verdict with the spider back on
    // the Reaper ends the day.
    tap(first("fatecard_701_item1"_kind)->position, PadButton::left_shoulder);
    judge_right(hell);
    until(perched, 12 * 60);
    EXPECT_FALSE(ending());
    judge_right(hell);
    wait(2);
    EXPECT_EQ(ending(), StageEnd::trouble701);
}

TEST_P(CardThreats, ArrowsHurtUnlessKnockedAwayButNeverBreakTheElevator) {
    open_with(Card::war_archer);
    // Fills the list of coming clients with the squad, so that it follows the client judged next.
    hero_pools().stageherolist.assign(5, hero_eventwar::id);
    judge_right(hell);
    until([] { return exists<fatecard_611_item1>(); }, 300);
    const Handle<hero_eventwar> squad = *first<hero_eventwar>();
    const Handle<fatecard_611_item1> arrow = *first<fatecard_611_item1>();
    until([&] { return arrow->within_reach(); }, 120);
    tap(arrow->position, pad_x);
    until([&] { return !arrow; }, 120);
    // The arrow knocked away has cost nothing. A later one, left alone, takes the health from 3 to
    // 1.
    EXPECT_EQ(stage_state().heavenhealth(), 3);
    until([] { return stage_state().heavenhealth() == 1; }, 240);
    EXPECT_GT(squad->seconds_left(), 1.2);
    // 65 frames are less than 1.1 seconds, so with more than 1.2 left the countdown has to end
    // early.
    until([&] { return !squad->seconds_left(); }, 65);
}

TEST_F(CardObjects, TheSnailsLieOnTheFloorBehindTheDeskAndItsCounter) {
    open_with(Card::slow_walk);
    const double behind = std::max(first("hero_table"_kind)->depth, first("hero_table_counter"_kind)->depth);
    const double floor = first("main_plate"_kind)->depth;
    EXPECT_EQ(count("fatecard_601_item1"_kind), 7);
    for (const Instance& snail : each("fatecard_601_item1"_kind)) {
        // A greater depth is drawn earlier, so the snails lie behind the desk and in front of the
        // floor.
        EXPECT_GT(snail.depth, behind);
        EXPECT_LT(snail.depth, floor);
    }
}

TEST_F(CardObjects, TheScannerGivesAwayOnlyAnAgent) {
    const auto alarm = [] { return audio().is_playing("sound_fatecard222_scan"_sound); };
    open_with(Card::spy_scanner);
    wait(150);
    EXPECT_FALSE(alarm());
    judge_right(hell);
    // The agent is named after the first client has gone, so it is the next one. The alarm is
    // silent at first because the scan takes time.
    stage_state().target_spyagent[0] = client_for(hell);
    EXPECT_FALSE(alarm());
    wait(120);
    EXPECT_TRUE(alarm());
}

TEST_F(CardObjects, EachClientSentJoinsTheGhostsUntilTheOfficeIsFull) {
    open_with(Card::ghosts);
    fate_cards().ghosts.most = 2;
    // The third client finds the limit of 2 already reached, so the count stays there.
    for (const auto& [door, shown] : {std::pair{hell, 1}, {purgatory, 2}, {heaven, 2}}) {
        judge_right(door);
        wait(130);
        EXPECT_EQ(fate_cards().ghosts.shown, shown);
    }
}

TEST_F(CardObjects, EveryPasserByLeaves) {
    open(fate_stage);
    for (int roll = 0; roll < 200; ++roll) create("fn_lottery"_kind);
    create("fn_lucifer"_kind, {1364, 1480});
    std::vector<Handle<Instance>> visitors;
    // Handles are taken rather than references, because they turn empty when their visitor is
    // destroyed.
    for (Instance& instance : every_instance()) {
        if (instance.kind().name().starts_with("fn_")) visitors.emplace_back(instance);
    }
    EXPECT_GT(visitors.size(), 30u);
    wait(1400);
    // The message is built just when the check fails, that is while the handle still has its
    // visitor; through an empty handle the arrow would throw.
    for (const auto& visitor : visitors) EXPECT_FALSE(visitor) << visitor->kind().name();
}

TEST(CardSoak, ADayWithAnyCardReachesItsResults) {
    for (Card card : all_cards()) {
        const int number = static_cast<int>(card);
        SCOPED_TRACE(number);
        // A new game for each card keeps one day from touching the next, and the card's number as
        // the seed gives a failing day the same seed when it is run again.
        TestGame game({.seed = static_cast<unsigned>(number)});
        game.stage(fate_stage, {card});
        game.autoplay("fatestageendroom");
    }
}

} // namespace
} // namespace ossuvel
