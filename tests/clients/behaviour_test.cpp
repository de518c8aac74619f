/*
 * Plays clients of several kinds through scenes at the desk and checks what follows: frames taken,
 * notices sent, signs lost, hazards rolled and doors chosen. Each test starts in the bare stage of
 * ClientTest, whose props merely record their notices, so the outcome is read from a prop, from
 * the shared stage and input state or from the client itself. Timings are exact counts from
 * until(), so a change of speed shows up as a wrong number.
 */
#include "clients/bubbles.h"
#include "clients/client_test.h"
#include "clients/repairman.h"
#include "state/frame_clock.h"
#include "state/input_state.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

using enum Destination;

TEST_F(ClientTest, TheWalkEndsOnTheCabinAndTakesTwiceAsLongWithTheCard) {
    hero_parent& quick = bring("hero_n1");
    quick.send_to(hell);
    // The doors stand at x 636 and 1364, each 364 away from 1000, so the counts of 12 and 24
    // differ by the card and not by the distance.
    EXPECT_EQ(until([&] { return quick.position.x == 636; }), 12);

    activate(Card::slow_walk);
    hero_parent& slow = bring("hero_n1");
    slow.send_to(heaven);
    EXPECT_EQ(until([&] { return slow.position.x == 1364; }), 24);
}

TEST_F(ClientTest, TheWayDownFreesTheDeskFirstAndThePlateLast) {
    stage_state().mode_catastrofa = CatastropheMode::running;
    const Handle<hero_parent> client = bring("hero_n1");
    client->send_to(purgatory);
    prop("main_plate").go = true;

    // The desk is free after 12 frames with the client still on the stage. He is gone 39 frames
    // later, 51 in all, and the plate's go flag drops with him.
    EXPECT_EQ(until([] { return !desk_occupant(); }), 12);
    EXPECT_EQ(client->position, Vec2(1000, 1260));
    EXPECT_TRUE(prop("main_plate").go);
    EXPECT_EQ(until([&] { return !client; }), 39);
    EXPECT_FALSE(prop("main_plate").go);
    EXPECT_EQ(prop("opt_catast").notices, std::vector{playroom_notice::next_client});
    EXPECT_TRUE(prop("opt_playroom").notices.empty());
}

TEST_F(ClientTest, ARunnerLeftAloneAsksForHeavenOnce) {
    for (const auto& [kind, frames] :
         {std::pair{"hero_skor1", 180}, {"hero_skor5", 120}, {"hero_skor7", 210}}) {
        hero_parent& runner = bring(kind);
        EXPECT_EQ(until([] { return input_state().button_key_virtual == heaven; }), frames);
        EXPECT_EQ(std::exchange(prop("opt_playroom").notices, {}),
                  std::vector{playroom_notice::automatic_verdict});
        // The key is cleared by hand to show that the runner has not asked again five frames
        // later. A key left set would also end the next runner's wait at once.
        input_state().button_key_virtual.reset();
        wait(5);
        EXPECT_FALSE(input_state().button_key_virtual || runner.countdown());
        runner.destroy();
    }
}

TEST_F(ClientTest, TheCyclistKeepsOnlyWhatIsOnHisHead) {
    hero_parent& cyclist = bring("hero_skor4", {{Sign::weapon, SignState::fixed},
                                                {Sign::hat, SignState::removable},
                                                {Sign::escorts, SignState::removable}});
    press_at(150);
    EXPECT_TRUE(is_drawn(*this, "s_sluts1"_sprite)); // the girls fade for a moment
    cyclist.send_to(heaven);
    wait();
    EXPECT_FALSE(cyclist.signs[Sign::weapon].present());
    EXPECT_TRUE(cyclist.signs[Sign::hat].present());
    EXPECT_FALSE(is_drawn(*this, "s_sluts1"_sprite));
}

TEST_F(ClientTest, TheCreeperLosesTheDayAfterTenSecondsUnlessSent) {
    bring("hero_agr5").send_to(hell);
    wait(700);
    EXPECT_FALSE(stage_state().stage_end);

    // Made with create, not bring, so the 600 frames are counted from his creation and not from
    // the moment he is fully shown.
    create("hero_agr5"_kind, desk_spot);
    EXPECT_EQ(until([] { return stage_state().stage_end; }), 600);
}

TEST_F(ClientTest, CagesAndStealersComeByTheirOddsAndNeverTogether) {
    // Nothing is waited for between creating a client and counting, so the hazards must come with
    // the creation itself. A share of 1/3 means about 400 of 1200 clients, give or take 48; an
    // expected 0 has no tolerance, so a single hazard fails the check.
    const auto expect_shares = [](std::string_view kind, double caged, double stolen) {
        constexpr int clients = 1200;
        double cages = 0, stealers = 0;
        for (int client = 0; client < clients; ++client) {
            create(Kind::named(kind), desk_spot);
            ASSERT_FALSE(exists("penalty_cage"_kind) && exists("stealer_parent"_kind));
            cages += count("penalty_cage"_kind);
            stealers += count("stealer_parent"_kind);
            destroy_all("penalty_cage"_kind);
            destroy_all("stealer_parent"_kind);
        }
        EXPECT_NEAR(cages / clients, caged, caged ? 0.04 : 0) << current_stage();
        EXPECT_NEAR(stealers / clients, stolen, stolen ? 0.04 : 0) << current_stage();
    };
    stage_state().current_stage = 42;
    expect_shares("hero_agr6", 0, 0);
    stage_state().current_stage = 43;
    stagebonus().penaltyact[Penalty::cages] = true;
    expect_shares("hero_agr6", 1. / 3, 1. / 3);
    expect_shares("hero_skor7", 0, 0);
    stage_state().current_stage = fate_stage;
    expect_shares("hero_agr6", 1. / 7, 1. / 7);
    stage_state().mode_catastrofa = CatastropheMode::won;
    activate(Card::golden_cages);
    expect_shares("hero_agr6", 1. / 3, 0);
}

TEST_F(ClientTest, OnlyTheLatestLineStandsAndAProtestIsNotRepeated) {
    bring("hero_n27");
    EXPECT_FALSE(exists<hero_dialog1>());
    bring("hero_n1").say("first");
    hero_parent& client = bring("hero_n2");
    client.say("second");
    EXPECT_EQ(count<hero_dialog1>(), 1);
    EXPECT_EQ(first<hero_dialog1>()->text(), "second");

    client.protest(heaven);
    // The handle holds the first bubble: after the second protest that same bubble must still
    // stand, not a new one in its place.
    const Handle<Instance> protest = first(RefusalBubble::no_heaven);
    client.protest(heaven);
    EXPECT_TRUE(protest);
    EXPECT_EQ(count(opt_dialog_parent), 1);
    client.send_to(hell);
    wait();
    EXPECT_FALSE(protest);
}

TEST_F(ClientTest, TheRepairmanMendsHeavenFirstAndCannotBeJudged) {
    StageState& stage = stage_state();
    stage.health = {0, 0, 3};
    auto& repairman = create<hero_lifter>(desk_spot);
    stage.health = {1, 1, 3};
    until([&] { return repairman.fully_shown(); });
    EXPECT_FALSE(repairman.can_be_judged());
    EXPECT_TRUE(repairman_waits());
    EXPECT_EQ(stage.stagetimerK, 0.2);

    // Both sides start level at 1. When heaven reaches 3 after 89 frames hell is still at 1, so he
    // does not split his work between them.
    EXPECT_EQ(until([&] { return stage.heavenhealth() == 3; }), 89);
    EXPECT_EQ(stage.hellhealth(), 1);
    EXPECT_EQ(stage.stagetimerK, 1);
    EXPECT_TRUE(stage.target_heaven.is(&repairman) && !stage.target);
    EXPECT_EQ(prop("elevator_heaven_dialog").notices, std::vector{0});
    until([&] { return repairman.position.x == 1364; }, 12);

    // The next one may come while he is still riding away.
    EXPECT_FALSE(repairman_waits());
    create<hero_lifter>(desk_spot);
    EXPECT_TRUE(repairman_waits());
}

TEST_F(ClientTest, CardsSendDemonsUpAndWomenDown) {
    activate(Card::demons_to_heaven);
    activate(Card::women_to_hell);
    // Both cards are active for all six kinds, and the prefix of a kind does not settle its door:
    // hero_dem1 goes to heaven but hero_dem18 to hell, hero_angel3 to hell but hero_angel1 to
    // heaven.
    for (const auto& [kind, door] : {std::pair{"hero_dem1", heaven},
                                     {"hero_th7_h3_arhdem", heaven},
                                     {"hero_dem18", hell},
                                     {"hero_angel3", hell},
                                     {"hero_th4_h11", hell},
                                     {"hero_angel1", heaven}}) {
        hero_parent& client = bring(kind);
        client.apply_destination_cards();
        EXPECT_EQ(client.p_where, door) << kind;
    }
}

} // namespace
} // namespace ossuvel
