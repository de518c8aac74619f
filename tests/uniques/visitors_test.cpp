/*
 * Plays the stories of the fate stage from a visitor's arrival to the epilogue that is owed. The
 * helpers turn a press zone or a door into a click or a pad button, so one test body serves both
 * devices. A visitor offers its next press through trick(), and the outcome is read from the key
 * in onstage_unique_lastscreen, such as "uniq24.good". That key outlives the client who set it, so
 * a test with several visitors has to keep old and new keys apart.
 */
#include "clients/client_test.h"
#include "clients/sign_pieces.h"
#include "engine/audio.h"
#include "stage/cabins.h"
#include "uniques/story_fixture.h"
#include "uniques/visitors/syllable_game.h"

namespace ossuvel {
namespace {

using enum Destination;

// Tests on this fixture itself use the pointer unless they call the pad directly; those on
// VisitorsByDevice run once with each device.
class Visitors : public StoryStage {
protected:
    // The cast to a reference throws std::bad_cast if the kind is no StoryClient, which fails the
    // test at once.
    StoryClient& receive(std::string_view name) { return dynamic_cast<StoryClient&>(meet(name)); }
    // A reference to the live value: a caller that needs the key as it was must copy it.
    static const std::string& owed() { return onstage().onstage_unique_lastscreen; }

    // Zone boxes are relative to the client, hence the origin: a box centred on (0, 50) for a
    // client at (900, 600) is clicked at (900, 650). The pad needs the button alone and ignores
    // both box and origin.
    void tap(const PressZone& zone, Vec2 origin) {
        if (!by_pad) return click(origin + zone.box.centre());
        pad(zone.button == Pad::a   ? pad_a
            : zone.button == Pad::b ? pad_b
            : zone.button == Pad::x ? pad_x
                                    : pad_y);
    }

    // Gives the verdict with the device in use.
    void send(hero_parent& client, Destination door) {
        // Looked up by door, so the order here must follow that of Destination.
        constexpr PerDestination<PadButton> directions{PadButton::left, PadButton::right, PadButton::down};
        until(ready_for_verdict, 600);
        if (by_pad) {
            pad(directions[door]);
        } else {
            // A door without an elevator is reached through the main plate.
            has_elevator(door) ? click(elevator_to(door).start) : click(*first<main_plate>());
        }
        see_off(client);
    }

    // Makes every press that the client asks for, until its story has ended well or it has gone.
    void play_along(StoryClient& client) {
        // The handle turns false once the client is destroyed, and it is tested before the
        // reference is touched again. An old key that ends in "good" would stop the loop before
        // its first press, so such a key has to be cleared beforehand.
        const Handle<StoryClient> staying = client;
        for (int frame = 0; frame < 2000 && staying && !owed().ends_with("good"); ++frame)
            client.trick() ? tap(*client.trick(), client.position) : wait(1);
    }

    void touch_hands(hero_parent& client) {
        tap(client.press_zone(Zone::hands), client.position);
        // Gives the press time to take effect before the next touch or check.
        wait(60);
    }

    void expect_epilogue(std::string_view key, int row) {
        // A failed ASSERT leaves this helper but not the test that called it; it merely keeps the
        // wrong epilogue from being created.
        ASSERT_EQ(owed(), key);
        EXPECT_EQ(epilogue_line(), dlc_tr_text_herospeech(row));
    }

    bool by_pad = false;
};

class VisitorsByDevice : public Visitors, public testing::WithParamInterface<bool> {
protected:
    // The device is switched after the day has been opened. by_pad has to agree with use_pad,
    // because the helpers choose by the flag and not by the game's own state.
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
        // Clears the good ending of the story before, which would otherwise make play_along return
        // at once.
        owe_epilogue("");
        stage_state().stagetimer = 100;
        StoryClient& client = receive("hero_" + story);
        // Taken after the arrival and before the trick, so the 10 points can only come from
        // playing the story.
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
    // The clock stands still after the last note and runs again once he has chosen heaven himself;
    // the test gives no verdict.
    EXPECT_EQ(stage_state().stagetimerK, 0);
    until([&] { return tenor.p_wherego.has_value(); }, 130);
    EXPECT_EQ(tenor.p_wherego, heaven);
    EXPECT_EQ(stage_state().stagetimerK, 1);
}

TEST_P(VisitorsByDevice, TheGunmanHitsOnlyAPassengerToHeaven) {
    open_day();
    // Queued before the verdict, so that he arrives while the client just sent to heaven is still
    // on the way.
    hero_pools().enqueue("hero_uniq22"_kind, 0);
    judge_right(heaven);
    auto& gunman = dynamic_cast<StoryClient&>(await("hero_uniq22"));
    // The shot counts while a passenger is at this spot. The second gunman fires after the
    // elevator_heaven_dead instances are gone, and the same press then ends badly.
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
    // Recognising the first visitor decides what the second one's bottle holds. Further down the
    // genie is sent to heaven unrecognised, and four rubs give the bad ending.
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
    // One touch leaves hell the right door. Three touches take the food from her signs and move
    // the right door to purgatory, where the story ends badly.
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
    // The second and third swordsmen are awaited and not called, since each verdict for hell must
    // bring the next. After a touch on the hands the first goes to purgatory and no one follows.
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

TEST_P(VisitorsByDevice, NotesInTheWrongOrderSendTheTenorToHell) {
    open_day();
    StoryClient& tenor = receive("hero_uniq21");
    tap(*tenor.trick(), tenor.position);
    until([&] { return tenor.trick().has_value(); }, 900);
    // A copy, because the trick changes as notes are played. It marks the one correct first note,
    // so that the presses below can avoid it.
    const PressZone right_start = *tenor.trick();
    if (by_pad) {
        for (Pad button : {Pad::a, Pad::b, Pad::x, Pad::y})
            if (button != right_start.button) tap({{}, button}, {});
    } else {
        for (const Instance& note : each("fatecard_220_item1"_kind))
            if (!right_start.box.contains(note.position - tenor.position)) click(note.position);
    }
    until([&] { return tenor.p_wherego.has_value(); }, 600);
    EXPECT_EQ(tenor.p_wherego, hell);
    expect_epilogue("uniq21.bad", 310);
}

TEST_P(VisitorsByDevice, TheNecromancerNeedsBonesAndHoldsTheDeskWhileHeRaisesThem) {
    open_day({Card::slab, Card::necromancer});
    StoryClient& too_early = receive("hero_uniq23");
    // Even his right door ends the story badly while there are no bones.
    send(too_early, too_early.p_where);
    expect_epilogue("uniq23.bad", 322);

    hero_parent& victim = client_for(hell);
    for (int poke = 0; poke < 7; ++poke) tap(victim.press_zone(Zone::chest), victim.position);
    until("fatecard_401_item1", 60);
    // Held by handle, to notice when the skull is used up after the raising.
    const Handle<Instance> skull = *first("fatecard_401_item1"_kind);
    receive("hero_uniq23");
    // He has come into view, yet the desk counts as empty, and a verdict becomes possible again
    // within 270 frames.
    EXPECT_EQ(desk_occupant(), nullptr);
    until(ready_for_verdict, 270);
    expect_epilogue("uniq23.good", 323);
    until([&] { return !skull; }, 120);
}

TEST_P(VisitorsByDevice, AVerdictThatComesTooSoonEndsTheStoryBadly) {
    open_day();
    for (const auto& [story, row] :
         {std::pair<std::string, int>{"uniq24", 330}, {"uniq25", 334}, {"uniq31", 438}}) {
        StoryClient& client = receive("hero_" + story);
        // The door is the right one; what spoils the story is that no trick was played first.
        send(client, client.p_where);
        until([] { return !exists("fatecard_602_item1"_kind); }, 400);
        expect_epilogue(story + ".bad", row);
    }
}

TEST(SyllableGame, LinesUpFourNotesForAPadOrOnTheConsoleAndSixForThePointer) {
    for (const auto& [system, by_pad, notes] : {std::tuple{System::gnu_linux, false, 6},
                                                {System::gnu_linux, true, 4},
                                                {System::xbox_one, false, 4}}) {
        // A new game for each row, since system is given at construction. The console row uses no
        // pad and still expects four notes.
        TestGame game({.system = system});
        game.stage(fate_stage);
        if (by_pad) game.use_pad();
        create<fatecard_220_trigger>();
        EXPECT_EQ(count("fatecard_220_item1"_kind), notes) << static_cast<int>(system);
    }
}

TEST_F(Visitors, TheOutlawIsCarriedOffWithoutAnEpilogueIfNobodyStrikes) {
    open(fate_stage, {Card::darkness});
    const Handle<StoryClient> outlaw = receive("hero_uniq24");
    click(outlaw->position); // the stalker is not within reach yet
    until([&] { return !outlaw; }, 600);
    until(ready_for_verdict, 300);
    EXPECT_EQ(owed(), "");
}

TEST_F(Visitors, TheArmedCarpentersHairSpringsUpWhenHisHatComesOff) {
    open(fate_stage);
    StoryClient& carpenter = receive("hero_uniq25");
    // Forces a hat that can come off, whatever he arrived with. Playing the trick leaves frame 2,
    // and taking off the hat then changes it to 1.
    carpenter.signs[Sign::hat].value = SignState::removable;
    play_along(carpenter);
    EXPECT_EQ(carpenter.frame, 2);
    tap(carpenter.press_zone(Zone::head), carpenter.position);
    EXPECT_EQ(carpenter.frame, 1);
    EXPECT_FALSE(exists("fatecard_602_item2"_kind));
}

TEST_F(Visitors, AGenieWithoutAHatIsRecognisedByHisGlassesAlone) {
    open(fate_stage, {Card::no_hats});
    StoryClient& genie = receive("hero_uniq32");
    tap(genie.press_zone(Zone::face), genie.position);
    // With no hat to remove, the glasses are enough: he can no longer be judged and leaves without
    // a verdict.
    EXPECT_FALSE(genie.can_be_judged());
    see_off(genie);
    EXPECT_TRUE(fate_cards().bottle_pair.first_vanished);
}

TEST_F(Visitors, SomeKeepWhatIsOnTheirHeadsToThemselves) {
    struct Pull {
        Sign sign;
        Sprite sprite;
        Sound sound;
        Card quest;
    };
    constexpr Pull pulls[] = {
        {Sign::inhead, "s_sign_inhead1"_sprite, "sound_sign_hat"_sound, Card::quest_inhead_5},
        {Sign::crown, "s_sign_crown1"_sprite, "sound_sign_crown"_sound, Card::quest_crowns_5},
        {Sign::mask, "s_sign_mask1"_sprite, "sound_sign_mask"_sound, Card::quest_masks_5},
    };
    // The three quest cards are in play so that a pull has a progress count to raise.
    open(fate_stage, {Card::quest_inhead_5, Card::quest_crowns_5, Card::quest_masks_5});
    for (const auto& [kind, quiet] : {std::pair{"hero_uniq30", false},
                                      {"hero_uniq22", true},
                                      {"hero_uniq33", true},
                                      {"hero_uniq34", true}}) {
        SCOPED_TRACE(kind);
        fate_cards().quest_progress.clear();
        StoryClient& client = receive(kind);
        for (const Pull& pull : pulls) {
            client.signs.strip();
            client.signs[pull.sign] = {SignState::removable, pull.sprite};
            tap(client.press_zone(pull.sign == Sign::mask ? Zone::face : Zone::head), client.position);
            EXPECT_EQ(client.signs[pull.sign].value, SignState::removed) << pull.sprite.name();
            // A quiet visitor is silent for what is in the head alone: pulling a crown from
            // hero_uniq22 still sounds, pulling Sign::inhead does not. Quest progress stays 0 for
            // a quiet visitor with each of the three signs.
            EXPECT_EQ(audio().is_playing(pull.sound), !quiet || pull.sign != Sign::inhead)
                << pull.sprite.name();
            EXPECT_EQ(fate_cards().quest_progress[pull.quest], quiet ? 0 : 1) << pull.sprite.name();
            // Waits for the removed piece to disappear before the next one is pulled.
            until([] { return !exists(piece::on_head) && !exists(piece::mask); }, 60);
        }
        // A fixed sign cannot be pulled. The ordinary visitor answers with the refusal sound, the
        // quiet ones with nothing.
        client.signs[Sign::inhead] = {SignState::fixed, "s_sign_inhead1"_sprite};
        tap(client.press_zone(Zone::head), client.position);
        EXPECT_EQ(audio().is_playing("sound_refusal"_sound), !quiet);
        // Named in full because Visitors::send hides it.
        StoryStage::send(client, client.p_where);
    }
}

TEST_F(Visitors, TheirHandsHoldOnlyWhatTheStoryGivesThem) {
    struct Case {
        std::string_view kind;
        bool booze_comes_off;
    };
    open(fate_stage, {Card::quest_booze_5});
    for (const auto [kind, booze_comes_off] : {Case{"hero_uniq22", true},
                                               {"hero_uniq29", false},
                                               {"hero_uniq30", false},
                                               {"hero_uniq33", false},
                                               {"hero_uniq34", false}}) {
        SCOPED_TRACE(kind);
        fate_cards().quest_progress.clear();
        StoryClient& client = receive(kind);
        client.signs.strip();
        client.signs[Sign::booze] = {SignState::removable, "s_sign_booze6"_sprite};
        // Lets the changed signs reach the screen before the drawing is checked. The bottle must
        // not be drawn even for the visitor from whom it can be taken.
        wait();
        EXPECT_FALSE(is_drawn(*this, "s_sign_booze6"_sprite));
        tap(client.press_zone(Zone::hands), client.position);
        EXPECT_EQ(client.signs[Sign::booze].present(), !booze_comes_off);
        EXPECT_EQ(fate_cards().quest_progress[Card::quest_booze_5], booze_comes_off ? 1 : 0);
        StoryStage::send(client, client.p_where);
    }
}

// His suit leaves no chest to press: above the zip a press does nothing, and the pad's chest button neither.
TEST_F(Visitors, TheManInTheSuitKeepsTheBloodOnHisChest) {
    open(fate_stage);
    for (const bool pad_leads : {false, true}) {
        // Nothing switches back to the pointer, so its pass has to come first.
        if (pad_leads) use_pad();
        for (const auto& [kind, comes_off] : {std::pair{"hero_uniq30", true}, {"hero_uniq34", false}}) {
            SCOPED_TRACE(testing::Message() << kind << (pad_leads ? " by pad" : " by pointer"));
            StoryClient& client = receive(kind);
            client.signs.strip();
            client.signs[Sign::bodyblood] = {SignState::removable, "s_sign_bodyblood1"_sprite};
            wait();
            pad_leads ? pad(pad_b) : click(client.position + Vec2{0, 30});
            // hero_uniq30 gets the same sign and the same press as a control: there the blood
            // comes off.
            EXPECT_EQ(client.signs[Sign::bodyblood].present(), !comes_off);
            EXPECT_FALSE(audio().is_playing("sound_uniq34_zip"_sound));
            StoryStage::send(client, client.p_where);
        }
    }
}

TEST_F(Visitors, TheGunmanFeelsThePointerWhileThePadIsInUse) {
    open(fate_stage);
    // by_pad stays false on purpose: the pad leads, but the press below is a real click.
    use_pad();
    for (const auto& [kind, felt] : {std::pair{"hero_uniq30", false}, {"hero_uniq22", true}}) {
        SCOPED_TRACE(kind);
        StoryClient& client = receive(kind);
        // The flag must still be set before the click, or its fall would prove nothing.
        ASSERT_TRUE(onstage().onstage_nohit);
        click(client.position + Vec2{0, 250});
        EXPECT_EQ(onstage().onstage_nohit, !felt);
        StoryStage::send(client, client.p_where);
    }
}

TEST_F(Visitors, TheAngelPullsFacesButStaysPutAndBelongsInHeaven) {
    open(fate_stage);
    hero_parent& angel = meet("hero_uniq20");
    until([&] { return angel.frame != 0; }, 180);
    const double first_face = angel.frame;
    wait(65);
    // The two faces are frames 1 and 2, so 3 minus the first gives the other: 3 - 1 = 2 and 3 - 2
    // = 1.
    EXPECT_EQ(angel.frame, 3 - first_face);
    wait(600);
    EXPECT_EQ(angel.position.x, desk_spot.x);
    EXPECT_EQ(angel.p_where, heaven);
}

} // namespace
} // namespace ossuvel
