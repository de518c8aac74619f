#include "stage/cabins.h"
#include "uniques/story_fixture.h"
#include "uniques/visitors/syllable_game.h"

namespace ossuvel {
namespace {

using enum Destination;

class Visitors : public StoryStage {
protected:
    StoryClient& receive(std::string_view name) { return dynamic_cast<StoryClient&>(meet(name)); }
    static const std::string& owed() { return onstage().onstage_unique_lastscreen; }

    void tap(const PressZone& zone, Vec2 origin) {
        if (!by_pad) return click(origin + zone.box.centre());
        pad(zone.button == Pad::a   ? pad_a
            : zone.button == Pad::b ? pad_b
            : zone.button == Pad::x ? pad_x
                                    : pad_y);
    }

    // Makes every press that the client asks for, until its story has ended well or it has gone.
    void play_along(StoryClient& client) {
        const Handle<StoryClient> staying = client;
        for (int frame = 0; frame < 2000 && staying && !owed().ends_with("good"); ++frame)
            client.trick() ? tap(*client.trick(), client.position) : wait(1);
    }

    void touch_hands(hero_parent& client) {
        tap(client.press_zone(Zone::hands), client.position);
        wait(60);
    }

    void expect_epilogue(std::string_view key, int row) {
        ASSERT_EQ(owed(), key);
        EXPECT_EQ(epilogue_line(), dlc_tr_text_herospeech(row));
    }

    bool by_pad = false;
};

class VisitorsByDevice : public Visitors, public testing::WithParamInterface<bool> {
protected:
    void open_day(std::vector<Card> cards = {}) {
        open(fate_stage, std::move(cards));
        fate_state().fc_max.fill(100); // or Fate would call it a day
        by_pad = GetParam();
        if (by_pad) use_pad();
    }
};
INSTANTIATE_TEST_SUITE_P(MouseAndPad, VisitorsByDevice, testing::Bool());

TEST_P(VisitorsByDevice, TricksLeadToTheGoodEndingAndTheRightDoor) {
    struct Case {
        std::string story;
        int epilogue_row;
        Destination door;
    };
    open_day({Card::darkness});
    for (const auto& [story, row, door] : {Case{"uniq24", 329, hell},
                                           {"uniq25", 333, hell},
                                           {"uniq30", 432, hell},
                                           {"uniq34", 452, heaven},
                                           {"uniq31", 437, hell}}) {
        SCOPED_TRACE(story);
        owe_epilogue("");
        stage_state().stagetimer = 100;
        StoryClient& client = receive("hero_" + story);
        const int reputation = onstage().onstage_fate;
        play_along(client);
        expect_epilogue(story + ".good", row);
        EXPECT_EQ(onstage().onstage_fate, reputation + 10);
        EXPECT_EQ(client.p_where, door);
        EXPECT_EQ(stage_state().stagetimerK, 1);
        send(client, door);
    }
    EXPECT_EQ(fate_state().onstage_food, 0);
}

TEST_P(VisitorsByDevice, TheTenorSendsHimselfToHeavenAfterTheRightNotes) {
    open_day();
    StoryClient& tenor = receive("hero_uniq21");
    play_along(tenor);
    expect_epilogue("uniq21.good", 309);
    EXPECT_EQ(onstage().onstage_b2skulls, 20);
    EXPECT_EQ(stage_state().stagetimerK, 0);
    until([&] { return tenor.p_wherego.has_value(); }, 130);
    EXPECT_EQ(tenor.p_wherego, heaven);
    EXPECT_EQ(stage_state().stagetimerK, 1);
}

TEST_P(VisitorsByDevice, TheGunmanHitsOnlyAPassengerToHeaven) {
    open_day();
    hero_pools().enqueue("hero_uniq22"_kind, 0);
    judge_right(heaven);
    auto& gunman = dynamic_cast<StoryClient&>(await("hero_uniq22"));
    until([] { return instance_at(hero_parent::id, {1360, 680}) != nullptr; }, 60);
    tap(*gunman.trick(), gunman.position);
    expect_epilogue("uniq22.good", 316);
    send(gunman, hell);

    StoryClient& late = receive("hero_uniq22");
    until([] { return !exists<elevator_heaven_dead>(); }, 600);
    tap(*late.trick(), late.position);
    expect_epilogue("uniq22.bad", 317);
}

TEST_P(VisitorsByDevice, TheBottleHoldsAGenieOnlyIfHeWasRecognised) {
    open_day();
    play_along(receive("hero_uniq32"));
    StoryClient& finder = receive("hero_uniq33");
    play_along(finder);
    expect_epilogue("uniq33.good", 446);
    wait(60);
    send(finder, finder.p_where);

    send(receive("hero_uniq32"), heaven);
    StoryClient& unlucky = receive("hero_uniq33");
    for (int rub = 0; rub < 4; ++rub) touch_hands(unlucky);
    expect_epilogue("uniq33.bad", 447);
}

TEST_P(VisitorsByDevice, TheCountessBearsOneTouchButNotTwo) {
    open_day();
    StoryClient& patient = receive("hero_uniq29");
    touch_hands(patient);
    send(patient, hell);
    expect_epilogue("uniq29.good", 345);

    StoryClient& pestered = receive("hero_uniq29");
    for (int touch = 0; touch < 3; ++touch) touch_hands(pestered);
    EXPECT_FALSE(pestered.signs[Sign::food].present());
    EXPECT_EQ(pestered.p_where, purgatory);
    send(pestered, purgatory);
    expect_epilogue("uniq29.bad", 346);
}

TEST_P(VisitorsByDevice, TheSwordsmenFollowEachOtherToHellUnlessDisarmed) {
    open_day();
    send(receive("hero_uniq26"), hell);
    send(await("hero_uniq27"), hell);
    send(await("hero_uniq28"), hell);
    expect_epilogue("uniq26.good", 339);

    StoryClient& disarmed = receive("hero_uniq26");
    touch_hands(disarmed);
    EXPECT_EQ(disarmed.p_where, purgatory);
    send(disarmed, purgatory);
    expect_epilogue("uniq26.bad", 340);
    EXPECT_FALSE(is_queued("hero_uniq27"));
}

TEST_F(Visitors, NotesInTheWrongOrderSendTheTenorToHell) {
    open(fate_stage);
    StoryClient& tenor = receive("hero_uniq21");
    click(tenor.position);
    until([&] { return tenor.trick().has_value(); }, 900);
    const Vec2 right_start = tenor.position + tenor.trick()->box.centre();
    for (const Instance& note : each("fatecard_220_item1"_kind))
        if (distance(note.position, right_start) > 1) click(note.position);
    until([&] { return tenor.p_wherego.has_value(); }, 600);
    EXPECT_EQ(tenor.p_wherego, hell);
    expect_epilogue("uniq21.bad", 310);
}

TEST_F(Visitors, TheNecromancerNeedsBonesAndHoldsTheDeskWhileHeRaisesThem) {
    open(fate_stage, {Card::slab});
    send(receive("hero_uniq23"), hell);
    expect_epilogue("uniq23.bad", 322);

    const Handle<Instance> skull = *create("fatecard_401_item1"_kind, desk_spot);
    receive("hero_uniq23");
    EXPECT_EQ(desk_occupant(), nullptr);
    until(ready_for_verdict, 270);
    expect_epilogue("uniq23.good", 323);
    until([&] { return !skull; }, 120);
}

TEST_F(Visitors, AVerdictThatComesTooSoonEndsTheStoryBadly) {
    open(fate_stage);
    for (const auto& [story, row] :
         {std::pair<std::string, int>{"uniq24", 330}, {"uniq25", 334}, {"uniq31", 438}}) {
        StoryClient& client = receive("hero_" + story);
        send(client, client.p_where);
        until([] { return !exists("fatecard_602_item1"_kind); }, 400);
        expect_epilogue(story + ".bad", row);
    }
}

} // namespace
} // namespace ossuvel
