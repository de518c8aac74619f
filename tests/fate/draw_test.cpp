/*
 * Draws fate cards from hand-written piles and checks which come out and in what order. A day
 * holds the three collections that a draw works on: the pile, the cards drawn and the cards in
 * force. Cards are taken from the front, and a drawn card can weed out those behind it or bring a
 * partner forward, so the order of a pile matters.
 */
#include "fate/draw.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ossuvel {
namespace {

using enum Card;
using Cards = std::vector<Card>;

struct Day {
    Cards pile;
    Cards drawn;
    std::set<Card> in_force;

    void draw(int count, PairedStories stories = {}, std::uint64_t seed = 1) {
        Random random(seed);
        while (count-- > 0 && !pile.empty()) draw_card({pile, drawn, in_force}, stories, random);
    }
};

TEST(FateDraw, EachCardWeedsThePileForTheNext) {
    const struct {
        const char* what;
        Cards pile;
        PairedStories stories;
        Cards drawn;
    } cases[] = {
        {"an exclusion", {no_demons, demons_to_heaven, blank}, {}, {no_demons, blank}},
        {"is one-sided", {demons_to_heaven, no_demons}, {}, {demons_to_heaven, no_demons}},
        {"one quest", {quest_masks_5, quest_hell_10, blank}, {}, {quest_masks_5, blank}},
        {"one visitor", {gunman, heaven_shooter, zombies, pinata}, {}, {gunman, pinata}},
        {"the singer spares the turret",
         {syllable_game, heaven_shooter},
         {},
         {syllable_game, heaven_shooter}},
        {"the tide bars the others", {lava_tide, ghosts}, {}, {lava_tide}},
        {"but may follow them", {ghosts, slab, lava_tide}, {}, {ghosts, lava_tide}},
        {"a wildcard only comes first", {blank, wildcard, mirror}, {}, {blank, mirror}},
        {"a partner", {darkness, blank, hunted_client}, {}, {darkness, hunted_client, blank}},
        {"either way", {necromancer, blank, slab}, {.sinner_done = true}, {necromancer, slab, blank}},
        {"until it is done",
         {necromancer, blank, slab},
         {.resurrection_done = true},
         {necromancer, blank, slab}},
    };
    for (const auto& test : cases) {
        Day day{test.pile};
        // The longest pile has four cards, so a card missing from the result was weeded out, not
        // left waiting.
        day.draw(4, test.stories);
        EXPECT_EQ(day.drawn, test.drawn) << test.what;
        // This holds because no case draws the wildcard, which puts another card in force in its
        // place.
        EXPECT_EQ(day.in_force, std::set(test.drawn.begin(), test.drawn.end())) << test.what;
    }
}

TEST(FateDraw, TheWildcardStandsForAnyGreatChange) {
    std::set<Card> seen;
    for (int seed = 0; seed < 100; ++seed) {
        Day day{{wildcard, ghosts, no_spy_agents, war_catastrophe}};
        day.draw(1, {}, seed);
        ASSERT_EQ(day.in_force.size(), 1u);
        EXPECT_EQ(day.drawn, Cards{wildcard});
        // merge takes elements out of its source, so it gets a copy: in_force is still read below.
        seen.merge(std::set(day.in_force));
        if (day.in_force.contains(eleven_clients)) {
            EXPECT_EQ(day.pile, Cards{war_catastrophe});
        }
    }
    // Across the 100 seeds, the whole range must turn up and nothing from outside it.
    EXPECT_TRUE(std::ranges::equal(seen, cards_between(lava_tide, underwater)));
}

} // namespace
} // namespace ossuvel
