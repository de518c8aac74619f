// The stories in which the player does more than judge, by pointer and by pad.

#include "clients/client_test.h"
#include "engine/audio.h"
#include "state/frame_clock.h"
#include "state/input_state.h"
#include "uniques/story_fixture.h"
#include "uniques/yak_fight.h"

namespace ossuvel {
namespace {

using enum Destination;

// Runs each story twice, the parameter being true for the pad. The constructor switches the device
// before it opens stage 9, so the whole stage is played with it.
class TrickStory : public StoryStage, public testing::WithParamInterface<bool> {
protected:
    TrickStory() {
        if (by_pad()) use_pad();
        open(9);
    }

    static bool by_pad() { return GetParam(); }
    // The pad ignores the point and the pointer ignores the button, so a call must name a matching
    // pair. A call without a button means pad_a.
    void poke(Vec2 point, PadButton button = pad_a) { by_pad() ? pad(button) : click(point); }

    YakSlayer& start_fight() {
        auto& slayer = dynamic_cast<YakSlayer&>(meet("hero_uniq9"));
        poke(slayer.position);
        return slayer;
    }
};

TEST_P(TrickStory, OnlyAllNineCatsMakeAGoodEnding) {
    // Eight presses give eight cats and the bad ending, ten give min(10, 9) = 9 cats and the good
    // one. The short run goes first, because its check needs the achievement to be still locked.
    for (int presses : {8, 10}) {
        hero_parent& lady = meet("hero_uniq15");
        for (int press = 0; press < presses; ++press) poke(lady.position);
        EXPECT_EQ(count("hero_uniq15_cats"_kind), std::min(presses, 9));
        EXPECT_EQ(lady.phrase, tr_text_herospeech(1237));
        send(lady, hell);
        EXPECT_EQ(load(saves::uniq_done(story::cat_lady)), presses < 9 ? Ending::bad : Ending::good);
        EXPECT_EQ(epilogue_line(), presses < 9 ? tr_text_herospeech(1238) : "");
        EXPECT_EQ(is_unlocked(Achievement::questuniq15), presses >= 9);
    }
}

TEST_P(TrickStory, TheCardSharpJudgesHimselfWithOrWithoutHisCardTurned) {
    hero_parent& ignored = meet("hero_uniq16");
    // This verdict is pressed without waiting for the desk to be ready, and the card is never
    // touched. The story then ends badly.
    press(hell);
    see_off(ignored);
    EXPECT_EQ(stage_state().rightcount, 2);
    EXPECT_EQ(load(saves::uniq_done(story::card_sharp)), Ending::bad);
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1245));
    EXPECT_FALSE(is_unlocked(Achievement::questuniq16));

    hero_parent& sharp = meet("hero_uniq16");
    wait(350);
    poke({1364, 870});
    wait(20);
    const auto horseman = load(saves::uniq16_horseman);
    ASSERT_TRUE(horseman);
    // The row follows from the horseman that the turned card has saved: number 2 would give 1241 +
    // 2 = 1243. No verdict is pressed this time, he leaves by himself.
    EXPECT_EQ(sharp.phrase, tr_text_herospeech(1241 + number_of(*horseman)));
    see_off(sharp);
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1246));
    EXPECT_TRUE(is_unlocked(Achievement::questuniq16));
}

TEST_P(TrickStory, TheTrapCatchesOnlyTheFlickeringStealer) {
    hero_parent& trapper = meet("hero_uniq18");
    // Stripping first leaves exactly the two signs that the presses below are aimed at.
    trapper.signs.strip();
    trapper.signs[Sign::booze] = {SignState::removable, "s_sign_booze6"_sprite};
    trapper.signs[Sign::inhead] = {SignState::removable, "s_sign_inhead1"_sprite};
    for (int press = 0; press < 2; ++press) {
        poke(trapper.position + Vec2{0, 160}, pad_x);
        wait(20);
    }
    // The second press sets no second trap. The bottle stays in his signs but is not drawn, and
    // the hat further down comes off without its usual sound.
    EXPECT_EQ(count("hero_uniq18_trap"_kind), 1);
    EXPECT_TRUE(trapper.signs[Sign::booze].present());
    EXPECT_FALSE(is_drawn(*this, "s_sign_booze6"_sprite));
    poke(trapper.position - Vec2{0, 100}, pad_y);
    EXPECT_EQ(trapper.signs[Sign::inhead].value, SignState::removed);
    EXPECT_FALSE(audio().is_playing("sound_sign_hat"_sound));
    send(trapper, trapper.p_where);

    for (Kind stealer : {"stealer1"_kind, "stealer2"_kind}) {
        // Checked before each stealer, so the second pass proves that stealer1 has left without
        // ending the story. The good ending is then owed to stealer2.
        EXPECT_FALSE(load(saves::uniq_done(story::trapper)));
        until(ready_for_verdict, 600);
        create(stealer, {0, desk_spot.y});
        until([=] { return !exists(stealer); }, 900);
    }
    EXPECT_EQ(load(saves::uniq_done(story::trapper)), Ending::good);
    EXPECT_TRUE(is_unlocked(Achievement::questuniq18));
    until([] { return !exists("hero_uniq18_trap"_kind); }, 200);
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1261));
    EXPECT_TRUE(ready_for_verdict());
}

TEST_P(TrickStory, ThePulledLegIsBeamedUpByItsOwner) {
    hero_parent& farmer = meet("hero_uniq10");
    for (int press = 0; press < 2; ++press) poke(farmer.position + Vec2{150, 230});
    EXPECT_EQ(count("hero_uniq10_leg"_kind), 1);
    // The owner is awaited, not called with meet: he has to come by himself after the leg has been
    // pulled. Two presses have left just one leg for him to fetch.
    await("hero_uniq11");
    until([] { return !exists("hero_uniq10_leg"_kind); }, 200);
    EXPECT_EQ(load(saves::uniq_done(story::leg_owner)), Ending::good);
    EXPECT_TRUE(is_unlocked(Achievement::questuniq11));
    EXPECT_EQ(onstage().rep_change, (PerHorseman<int>{25, 0, 0, -25}));
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1213));
}

// The pad's run has no herder before her, and so no door to follow him through.
TEST_P(TrickStory, AWonYakFightSendsHerAfterTheHerderAndCostsNoTime) {
    if (!by_pad()) {
        send(meet("hero_uniq8"), purgatory);
        EXPECT_TRUE(is_queued("hero_uniq9"));
    }
    YakSlayer& slayer = start_fight();
    // Both values are taken once the fight has been started. The clock must match exactly
    // afterwards, while the whole fight adds one right verdict.
    const double clock = stage_state().stagetimer;
    const int served = stage_state().rightcount;
    autoplay([&] { return slayer.phase() == YakSlayer::Phase::over; }, 6000);
    EXPECT_EQ(slayer.yak_counter(), 88);
    EXPECT_EQ(stage_state().stagetimer, clock);
    wait();
    // With the pointer she takes the herder's door, purgatory; without a herder she goes to hell.
    EXPECT_EQ(slayer.p_wherego, by_pad() ? hell : purgatory);
    EXPECT_EQ(stage_state().rightcount, served + 1);
    EXPECT_EQ(load(saves::uniq_done(story::yak_slayer)), Ending::good);
    EXPECT_TRUE(is_unlocked(Achievement::questuniq9));
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1206));
}

TEST_P(TrickStory, ALostYakFightGivesTheStageBackAndLeavesTheStoryOpen) {
    // Set before the fight so that there is something to give back: the mode must read the same
    // once she has gone. Nobody plays here, which is how the fight is lost.
    stage_state().mode_catastrofa = CatastropheMode::won;
    see_off(start_fight());
    EXPECT_EQ(stage_state().mode_catastrofa, CatastropheMode::won);
    EXPECT_EQ(stage_state().stagetimerK, 1);
    EXPECT_FALSE(load(saves::uniq_done(story::yak_slayer)));
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1205));
}

TEST_P(TrickStory, ASurrenderStopsTheYakFight) {
    const Handle<YakSlayer> slayer = start_fight();
    // Surrendering before a yak is there would leave the last check with nothing to prove, as it
    // wants the yaks gone, no door chosen and no virtual key left held.
    until(yak_kind.name(), 400);
    surrender();
    wait(100);
    EXPECT_TRUE(frame_clock().paused());
    EXPECT_FALSE(slayer->p_wherego || input_state().button_key_virtual || exists(yak_kind));
    EXPECT_EQ(onstage().onstage_unique_lastscreen, "");
}

INSTANTIATE_TEST_SUITE_P(ByPointerAndByPad, TrickStory, testing::Bool());

} // namespace
} // namespace ossuvel
