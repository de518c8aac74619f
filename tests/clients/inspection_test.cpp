/*
 * Checks which sign a press takes off a client, what a refusal looks like, and what keeps presses
 * away. A test dresses a client with chosen signs, presses at a height relative to the desk or
 * uses the pad, then reads the sign states, the loose pieces on the stage and the draw list. The
 * state and the picture are checked apart, because a sign can be gone from the client while its
 * sprite still fades.
 */
#include "clients/client_test.h"
#include "clients/sign_pieces.h"
#include "engine/audio.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

using enum Sign;
using enum SignState;
using Inspection = ClientTest;

TEST_F(Inspection, APressReachesTheSignOfItsZone) {
    struct Case {
        std::string_view kind;
        double y;
        Sign comes_off;
    };
    // The pairs -40 and -39 pin the border between hat and glasses to a single unit. At 90 the
    // kind decides: the same signs give up bodyblood on hero_n1 but food on hero_n21.
    for (const auto [kind, y, comes_off] : {Case{"hero_n1", -156, hat},
                                            {"hero_n1", -40, hat},
                                            {"hero_n1", -39, glasses},
                                            {"hero_n1", 16, glasses},
                                            {"hero_n1", 90, bodyblood},
                                            {"hero_n21", 90, food},
                                            {"hero_n1", 210, food},
                                            {"hero_n1", 280, floorblood}}) {
        hero_parent& client = bring(kind, {{hat, removable},
                                           {glasses, removable},
                                           {bodyblood, removable},
                                           {food, removable},
                                           {floorblood, removable}});
        press_at(y);
        // Compares two truths for each sign, so the test fails if the expected sign stays on and
        // also if any other comes off.
        for (Sign sign : every<Sign>)
            EXPECT_EQ(client.signs[sign].value == removed, sign == comes_off) << kind << " " << y;
        client.destroy();
    }
}

TEST_F(Inspection, AFixedCrownIsRefusedWhileTheSamePressTakesTheGlasses) {
    hero_parent& client = bring("hero_n1", {{crown, fixed}, {glasses, removable}});
    press_at(-100);
    EXPECT_EQ(client.signs[crown].value, fixed);
    EXPECT_EQ(client.signs[glasses].value, removed);
    EXPECT_TRUE(audio().is_playing("sound_refusal"_sound));
    EXPECT_FALSE(onstage().onstage_nohit);
    EXPECT_EQ(prop("hero_reaper").sprite.name(), "s_hero_reaper_action");

    // Pressed again while the first ghost is still there: the count must stay at one, so refusals
    // do not pile up ghosts.
    press_at(-100);
    EXPECT_EQ(count(piece::on_head), 1);
    wait(15);
    EXPECT_FALSE(exists(piece::on_head));
    EXPECT_TRUE(exists(piece::glasses));
    client.send_to(Destination::hell);
    wait();
    EXPECT_FALSE(exists(piece::glasses));
}

// A refused sign shakes its head, plain to see at the desk: while its ghost swings to either side the ghost
// alone shows it, whole, so that no still copy stands under it; then the ghost rests on the sign and fades,
// all within the quarter second of a refusal.
TEST_F(Inspection, ARefusedSignShakesBeforeItFades) {
    for (const auto& [sign, y] : {std::pair{crown, -100.0}, {krest, 210.0}}) {
        SCOPED_TRACE(sign == crown ? "crown" : "cross");
        hero_parent& client = bring("hero_n1", {{sign, fixed}});
        const Sprite sprite = client.signs[sign].sprite;
        ASSERT_TRUE(sprite);
        press_at(y);
        const Kind ghost_kind = sign == crown ? piece::on_head : piece::in_hands;
        double left = 0, right = 0;
        int frames = 0, swinging = 0;
        for (; frames < 20 && exists(ghost_kind); ++frames) {
            wait();
            // The ghost may vanish during the frame just waited for, and first() below needs one
            // to exist.
            if (!exists(ghost_kind)) break;
            const Instance& ghost = *first(ghost_kind);
            const double offset = ghost.position.x - ghost.start.x;
            if (offset != 0) {
                ++swinging;
                EXPECT_EQ(ghost.alpha, 1);
                EXPECT_EQ(frames_drawn(*this, sprite).size(), 1);
            }
            left = std::min(left, offset);
            right = std::max(right, offset);
        }
        EXPECT_LE(frames, 16);
        EXPECT_GE(swinging, 8);
        EXPECT_GT(right, 20);
        EXPECT_LT(left, -12);
        wait();
        EXPECT_EQ(frames_drawn(*this, sprite), std::vector<int>{0});
        client.destroy();
    }
}

TEST_F(Inspection, EscortsTakeTheFirstPressAndLingerInTheirFog) {
    hero_parent& client = bring("hero_n1", {{escorts, removable}, {food, removable}});
    press_at(150);
    EXPECT_TRUE(client.signs[food].present());
    // With the escorts gone from the signs, the second press gets through to the food although
    // their sprite is still being drawn.
    press_at(150);
    EXPECT_FALSE(client.signs[food].present());
    EXPECT_TRUE(is_drawn(*this, "s_sluts1"_sprite));
    wait(18);
    EXPECT_FALSE(is_drawn(*this, "s_sluts1"_sprite));
}

TEST_F(Inspection, APauseOrACageKeepsEveryPressOff) {
    hero_parent& client = bring("hero_n1", {{food, removable}});
    frame_clock().gamepause = Pause::modal;
    press_at(150);
    // The pause is lifted before the cage comes, so the second press is held off by the cage
    // alone.
    frame_clock().gamepause = Pause::running;
    create("penalty_cage"_kind);
    press_at(150);
    EXPECT_TRUE(client.signs[food].present());
    EXPECT_TRUE(onstage().onstage_nohit);
}

TEST_F(Inspection, ThePadReachesOnlyTheClientAtTheDesk) {
    use_pad();
    hero_parent& earlier = bring("hero_n2", {{food, removable}});
    hero_parent& client =
        bring("hero_n1", {{hat, removable}, {mask, removable}, {food, removable}, {floorblood, removable}});
    pad(pad_x);
    EXPECT_TRUE(earlier.signs[food].present());
    EXPECT_FALSE(client.signs[food].present());
    pad(pad_y);
    EXPECT_TRUE(client.signs[mask].present());
    // The first pad_y had to leave the mask on; after this second one both hat and mask are off,
    // and the blood on the floor is still untouched.
    pad(pad_y);
    EXPECT_FALSE(client.signs[hat].present() || client.signs[mask].present());
    EXPECT_TRUE(client.signs[floorblood].present());
}

TEST_F(Inspection, RemovalsCountForTheQuestAndTheSeventhPressDropsTheSlab) {
    activate(Card::quest_food_5);
    activate(Card::slab);
    hero_parent& client = bring("hero_n1", {{food, removable}, {crown, removable}});
    press_at(-100);
    // With the press on the crown these make six. The first of the five takes the food and the
    // other four find none, so the quest stands at 1, and hp is still whole until the seventh
    // press below.
    for (int press = 0; press < 5; ++press) press_at(150);
    EXPECT_EQ(fate_cards().quest_progress[Card::quest_food_5], 1);
    EXPECT_EQ(client.hp, 1);

    press_at(150);
    EXPECT_TRUE(exists(Kind::named("fatecard_303_item1")));
    EXPECT_LT(client.hp, 1);
    // The count is back at 0 after the slab, and a press on hero_skor1 must leave it there.
    bring("hero_skor1");
    press_at(150);
    EXPECT_EQ(fate_cards().slab.presses, 0);
}

TEST_F(Inspection, TheFallIntoHellShakesOffOnlyWhatIsLoose) {
    hero_parent& client = bring("hero_n1", {{hat, removable}, {weapon, fixed}});
    // No frame is waited for: the hat leaves the client and becomes a loose piece within the call,
    // and that piece is gone 60 frames later.
    client.spill(1, 1);
    EXPECT_TRUE(client.signs[weapon].present());
    EXPECT_FALSE(client.signs[hat].present());
    EXPECT_TRUE(exists("equip_hats_dead"_kind));
    wait(60);
    EXPECT_FALSE(exists("equip_hats_dead"_kind));
}

} // namespace
} // namespace ossuvel
