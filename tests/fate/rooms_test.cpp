/*
 * Plays the two rooms of the fate mode through clicks and waits: the one where cards are turned
 * over, and the one where talks are heard and cards unlocked. The tests put levels, food or a deck
 * into the loaded slot before entering a room, then compare the screen with what was saved. The
 * stored deck and the pile being drawn from are separate, and several tests depend on that
 * difference.
 */
#include "fate/card_look.h"
#include "fate/card_select.h"
#include "fate/room/cats.h"
#include "shell/achievements.h"
#include "shell/caption.h"
#include "state/fate_cards.h"
#include "state/frame_clock.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr Kind go_button = "cardselect_calendar"_kind;
constexpr Kind talk_box = "fateroom_fatetalk1"_kind;

class CardSelect : public GameTest {
protected:
    CardSelect() { load_slot(); }

    void deal(int level, const std::vector<Card>& pile) {
        store(saves::fate_lvl_old, level);
        enter("cardselectroom"_room);
        // The pile is set after entering, so that it replaces whatever the room's opening left
        // there.
        fate_state().fate_cards_enable_list = pile;
        wait(120);
    }

    static cardselect_card& card(int index) {
        const auto cards = each<cardselect_card>();
        // Cards are counted from zero in the order of each(), with no check of the end, so the
        // index must be below the number of cards dealt.
        auto card = cards.begin();
        while (index-- > 0) ++card;
        return *card;
    }
};

TEST_F(CardSelect, ChargesUpkeepAndDealsByLevel) {
    // Stored once, before the loop, so the visits share it and their order matters: 25, 15, 5,
    // then 0, since the third visit can take only the 5 that are left.
    store(saves::food, 25.0);
    const struct {
        int level, cards;
        double first_x, food;
    } visits[] = {{3, 2, 878, 15}, {4, 3, 756, 5}, {8, 3, 756, 0}, {9, 4, 634, 0}};
    for (const auto& visit : visits) {
        deal(visit.level, {Card::blank});
        EXPECT_EQ(count<cardselect_card>(), visit.cards);
        EXPECT_EQ(card(0).position.x, visit.first_x);
        EXPECT_EQ(load(saves::food), visit.food);
    }
}

TEST_F(CardSelect, OneCardTurnsAtATimeAndTheDeckStaysWhole) {
    deal(1, {Card::mirror, Card::blank, Card::crabs});
    click(card(1).position);
    // This click comes while the other card is still turning and must be lost. The front of the
    // pile therefore goes to card 1, the first one turned, not to the leftmost.
    click(card(0).position);
    wait(20);
    EXPECT_EQ(card(1).card_number, Card::mirror);
    EXPECT_TRUE(card(0).face_down());
    EXPECT_FALSE(exists(go_button));

    click(card(0).position);
    wait(20);
    click(card(1).position);
    EXPECT_TRUE(card(1).card_selected && !card(0).card_selected);
    EXPECT_EQ(fate_cards().in_force, (std::set{Card::mirror, Card::blank}));
    click(*first(go_button));
    EXPECT_EQ(current_room(), "playroom"_room);
    EXPECT_EQ(load_deck().size(), starting_deck().size());
}

TEST_F(CardSelect, TheOnlyCardClosesTheOthers) {
    deal(9, {Card::mirror, Card::only_card, Card::blank, Card::crabs});
    autoplay([] { return exists(go_button); }, 100);
    // The button to go on is already there with this card unturned, and a late click must not turn
    // it.
    click(card(3).position);
    EXPECT_TRUE(card(3).face_down());
    EXPECT_EQ(fate_cards().in_force, std::set{Card::only_card});
}

TEST_F(CardSelect, AShortDeckDoesNotTrapThePlayer) {
    // Two quests exclude each other, so the first draw empties the pile although the level deals
    // four cards.
    deal(9, {Card::quest_hell_5, Card::quest_heaven_5});
    stage_state().current_stage = fate_stage;
    autoplay("playroom", 100);
    EXPECT_EQ(fate_cards().in_force, std::set{Card::quest_hell_5});
}

TEST_F(CardSelect, EveryCardHasAFaceAndATextThatFits) {
    for (Card card : all_cards()) {
        // The tolerance is one pixel of the sprite at the scale it is drawn.
        EXPECT_NEAR(sprite_size(card_face(card)).x * art_scale, 2 * card_half_size.x, art_scale)
            << number_of(card);
        EXPECT_LE(Caption(camera_wide_grid(), card_description(card)).lines(), 6) << number_of(card);
    }
}

class FateRoom : public GameTest {
protected:
    FateRoom() { load_slot(); }

    void visit() { enter("fateroom"_room); }
    void hear_her_out() {
        autoplay([] { return !frame_clock().paused() && !exists("fateroom_card_unlock"_kind); }, 3000);
    }
};

TEST_F(FateRoom, ATalkHoldsTheRoomAndIsHeardOnce) {
    visit();
    for (int press = 0; press < 10; ++press) click(*first("fateroom_calendar"_kind));
    EXPECT_TRUE(exists(talk_box));
    hear_her_out();
    visit();
    EXPECT_FALSE(exists(talk_box));
    click(*first("fateroom_calendar"_kind));
    EXPECT_EQ(current_room(), "cardselectroom"_room);
    EXPECT_TRUE(in_fate_stage());
}

TEST_F(FateRoom, RisenLevelsUnlockOneCardBeforeTheTalks) {
    store(saves::fate_lvl_old, 3);
    store(saves::fate_lvl_new, 10);
    std::vector<Card> deck = load_deck();
    // The unlocked card must join the stored deck, not this remnant, so the deck is compared in
    // full below.
    fate_state().fate_cards_enable_list = {Card::blank}; // what a draw left of the pile
    visit();
    EXPECT_FALSE(exists(talk_box));
    const Card unlocked = load_deck().back();
    EXPECT_EQ(std::ranges::count(deck, unlocked), 0);
    deck.push_back(unlocked);
    EXPECT_EQ(load_deck(), deck);
    EXPECT_EQ(load(saves::fate_lvl_old), 10);
    EXPECT_TRUE(is_unlocked(Achievement::shoe_stal) && !is_unlocked(Achievement::shoe_silver));

    hear_her_out();
    EXPECT_TRUE(load(saves::fate_helper(1)) && load(saves::helpercard3));
    EXPECT_FALSE(load(saves::helpercard4));
    // The talks are spread over visits: helpercard4 is still unset after the first and is set by
    // entering again.
    visit();
    EXPECT_TRUE(load(saves::helpercard4));
    EXPECT_EQ(load_deck(), deck);
}

TEST_F(FateRoom, AFullDeckUnlocksNothing) {
    // With no card left to unlock, the new level must still be recorded and the talk starts at
    // once.
    store_deck({all_cards().begin(), all_cards().end()});
    store(saves::fate_lvl_new, 2);
    visit();
    EXPECT_TRUE(exists(talk_box));
    EXPECT_EQ(load(saves::fate_lvl_old), 2);
}

TEST_F(FateRoom, CatsPressedAWholeDanceApartFallIntoStep) {
    store(saves::quota_level, 10);
    visit();
    wait(2000);
    EXPECT_FALSE(is_unlocked(Achievement::catscats_sync));
    for (const Instance& cat : each("fateroom_cat"_kind)) {
        // The cats are pressed at different times, so being in step has to mean the same point of
        // the dance, not the same moment of pressing.
        click(cat);
        wait(119);
    }
    EXPECT_TRUE(cats_dance_in_step());
    EXPECT_TRUE(is_unlocked(Achievement::catscats_sync));
}

} // namespace
} // namespace ossuvel
