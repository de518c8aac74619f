#pragma once

// Drawing the day's cards.

#include <set>
#include <vector>

#include "engine/random.h"
#include "state/card.h"

namespace ossuvel {

// What a draw changes. The top of the pile is its first card.
struct CardTable {
    std::vector<Card>& pile;
    std::vector<Card>& drawn;
    std::set<Card>& in_force;
};

// Two stories need a pair of cards on the same day. Until one has been seen through, either card of its pair
// brings the other.
struct PairedStories {
    bool sinner_done = false;
    bool resurrection_done = false;
};

// The cards that may not follow this one on the same day. It need not hold the other way round.
std::vector<Card> excluded_by(Card card);

// Takes a card off the pile, which must not be empty, puts it in force and weeds out what it excludes.
Card draw_card(CardTable table, PairedStories stories, Random& random);

// The same on the running game's table.
Card scrFateCardFlip();

int cards_dealt_at(int fate_level);
inline constexpr int three_card_level = 4;
inline constexpr int four_card_level = 9;

// Sets the day's quotas to those of the save slot.
void load_quotas();
// A fresh table for a fate day: the client pools, the quotas, no card in force, and the deck shuffled.
void lay_fate_table();

} // namespace ossuvel
