/*
 * Deals a fate day and draws its cards. lay_fate_table() must come first: it empties the drawn
 * list and shuffles the deck into the pile. Each draw then takes one card, notes it as drawn, puts
 * it in force and weeds its exclusions out of the pile. Conflicts are thus settled at the moment
 * of drawing, and later draws can take what is left without checking it again. The lists live in
 * the shared fate state, which scrFateCardFlip() hands to draw_card() by reference.
 */
#include "fate/draw.h"

#include <algorithm>
#include <span>

#include "clients/pools.h"
#include "shell/achievements.h"
#include "state/fate_cards.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Card;

// A row works one way: drawing card takes removes out of the pile. Cards that shut each other out
// need a row each. The no_cages row removes golden_cages, for instance, but the golden_cages row
// removes only slab.
struct Exclusion {
    Card card;
    std::initializer_list<Card> removes;
};

// Beside these, a day has one side quest, one visitor and one great change at the most.
const Exclusion exclusions[] = {
    {no_demons, {demons_to_heaven}},
    {no_spy_agents, {agent_ends_day, spy_scanner, triple_agents}},
    {no_cages, {golden_cages}},
    {no_phone_calls, {paying_calls, timed_calls}},
    {no_stealers, {fast_stealers, violent_stealers, vengeful_stealers}},
    {certain_catastrophe,
     {no_catastrophe, instant_overtime, hunger_catastrophe, war_catastrophe, plague_catastrophe}},
    {no_catastrophe,
     {certain_catastrophe, fatal_catastrophe, slow_catastrophe, fast_catastrophe, long_catastrophe,
      hunger_catastrophe, war_catastrophe, untimed_catastrophe, plague_catastrophe}},
    {no_hunger_event, {cursed_cauldron}},
    {no_war_event, {war_archer}},
    {no_plague_event, {jumping_rats}},
    {more_signs, {fewer_signs, four_signs}},
    {fewer_signs, {more_signs, four_signs}},
    {no_bureaucrat, {bureaucrat_refund, long_hell_stage}},
    {no_crate, {bomb_crate}},
    {bureaucrat_refund, {no_bureaucrat}},
    {double_skulls, {double_quota}},
    {collateral_damage, {shuffled_health, war_archer}},
    {fast_stealers, {no_stealers}},
    {fatal_catastrophe, {no_catastrophe}},
    {shuffled_health, {collateral_damage}},
    {same_hats, {no_hats}},
    {no_hats, {same_hats}},
    {no_overtime, {longer_overtime, small_rations, instant_overtime, no_fridge}},
    {violent_stealers, {no_stealers, vengeful_stealers}},
    {golden_cages, {slab}},
    {slow_catastrophe, {no_catastrophe, fast_catastrophe, instant_overtime, untimed_catastrophe}},
    {fast_catastrophe, {no_catastrophe, slow_catastrophe, instant_overtime, untimed_catastrophe}},
    {long_catastrophe, {no_catastrophe, instant_overtime}},
    {vengeful_stealers, {no_stealers, violent_stealers}},
    {paying_calls, {no_phone_calls}},
    {timed_calls, {no_phone_calls}},
    {agent_ends_day, {spy_scanner, triple_agents, instant_overtime, pinata}},
    {spy_scanner, {agent_ends_day, heaven_shooter}},
    {four_signs, {more_signs, fewer_signs}},
    {triple_agents, {agent_ends_day, spy_scanner, women_to_hell}},
    {lava_tide, {flood}},
    {drifter, {heaven_shooter}},
    {slab, {no_cages, golden_cages, heaven_shooter}},
    {instant_overtime,
     {shorter_day, longer_day, certain_catastrophe, no_overtime, slow_catastrophe, fast_catastrophe,
      long_catastrophe, agent_ends_day, pinata, wrong_sends_rewind, hunger_catastrophe, war_catastrophe,
      untimed_catastrophe, plague_catastrophe}},
    {eleven_clients,
     {no_spy_agents, agent_ends_day, spy_scanner, triple_agents, women_to_hell, hunger_catastrophe,
      war_catastrophe, plague_catastrophe}},
    {double_time, {fatal_catastrophe, agent_ends_day, desk_ghost}},
    {underwater, {no_fridge}},
    {pinata, {agent_ends_day, instant_overtime}},
    {right_sends_hasten, {desk_ghost}},
    {wrong_sends_rewind, {instant_overtime, desk_ghost}},
    {hunger_catastrophe, {certain_catastrophe, no_catastrophe, instant_overtime, eleven_clients}},
    {cursed_cauldron, {no_hunger_event}},
    {women_to_hell, {triple_agents}},
    {flood, {lava_tide}},
    {no_fridge, {small_rations, no_overtime, underwater}},
    {war_catastrophe, {certain_catastrophe, no_catastrophe, instant_overtime, eleven_clients}},
    {war_archer, {no_war_event, collateral_damage}},
    {heaven_shooter, {spy_scanner, drifter, slab, gunman}},
    {untimed_catastrophe, {slow_catastrophe, fast_catastrophe, instant_overtime}},
    {plague_catastrophe, {certain_catastrophe, no_catastrophe, instant_overtime, eleven_clients}},
    {spider, {desk_ghost}},
    {desk_ghost, {double_time, right_sends_hasten, wrong_sends_rewind, spider}},
    {jumping_rats, {no_plague_event}},
    {double_quota, {double_skulls}},
};

// Drawing one of these removes the whole list, so a new visitor needs only an entry here and no
// rows against the others.
constexpr Card visitors[] = {syllable_game,   gunman,      necromancer,   hunted_client, hungry_lady,
                             hunter,          glutton,     thrown_object, armed_three,   drifting_target,
                             spinning_object, bottle_pair, costume,       zombies};
constexpr Card horsemens_catastrophes[] = {hunger_catastrophe, war_catastrophe, plague_catastrophe};

bool holds(std::span<const Card> cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

// Cards that are not in the pile are passed over, and the rest keep their order, so the shuffle
// stands. It also serves to strike cards from a list of exclusions.
void scrFateCardFlip_Destroyer(std::vector<Card>& pile, std::span<const Card> cards) {
    std::erase_if(pile, [cards](Card card) { return holds(cards, card); });
}

// Needs a pile that is not empty, as it falls back on front(). A partner jumps the queue: with
// slab drawn and necromancer fifth in the pile, necromancer comes next. When both pairs are
// waiting, slab and necromancer go first.
Card next_card(const CardTable& table, PairedStories stories) {
    // The partner must still be in the pile. If an earlier card has weeded it out, the pair is
    // given up for the day.
    const auto brings = [&](Card drawn, Card partner) {
        return holds(table.drawn, drawn) && !holds(table.drawn, partner) && holds(table.pile, partner);
    };
    if (!stories.resurrection_done && brings(slab, necromancer)) return necromancer;
    if (!stories.resurrection_done && brings(necromancer, slab)) return slab;
    if (!stories.sinner_done && brings(hunted_client, darkness)) return darkness;
    if (!stories.sinner_done && brings(darkness, hunted_client)) return hunted_client;
    return table.pile.front();
}

// The wildcard stands for any great change, owned or not.
void play_wildcard(CardTable table, Random& random) {
    const Card card = random.pick(cards_between(lava_tide, underwater));
    // The card picked goes in force but not into the drawn list, so next_card() will not bring a
    // partner on its account.
    table.in_force.insert(card);
    std::vector<Card> excluded = excluded_by(card);
    // Drawn in its own right, eleven_clients removes these three catastrophes. Played through the
    // wildcard it does not, so they are struck from its exclusions first.
    if (card == eleven_clients) scrFateCardFlip_Destroyer(excluded, horsemens_catastrophes);
    scrFateCardFlip_Destroyer(table.pile, excluded);
}

} // namespace

// The result may hold duplicates and the card itself, which does no harm where it is only
// searched. For gunman it holds the fourteen visitors, gunman among them, and heaven_shooter.
std::vector<Card> excluded_by(Card card) {
    std::vector<Card> excluded;
    const auto exclude = [&](std::span<const Card> cards) {
        excluded.insert(excluded.end(), cards.begin(), cards.end());
    };
    // Only the first row for a card is found, so everything it removes must stand in one row. A
    // card without a row adds nothing here.
    if (const auto row = std::ranges::find(exclusions, card, &Exclusion::card); row != std::end(exclusions))
        exclude(row->removes);
    // The range tested starts at lava_tide but the range removed starts at drifter, so the two
    // must not be merged into one.
    if (holds(cards_between(lava_tide, wildcard), card)) exclude(cards_between(drifter, wildcard));
    if (holds(visitors, card)) exclude(visitors);
    // Of the visitors, syllable_game alone does not shut out heaven_shooter here. The other way
    // round, the heaven_shooter row names only gunman.
    if (holds(visitors, card) && card != syllable_game) excluded.push_back(heaven_shooter);
    if (side_quest_of(card)) {
        for (Card other : all_cards())
            if (side_quest_of(other)) excluded.push_back(other);
    }
    return excluded;
}

// The table is passed by value, but its members are references, so the caller's pile, drawn list
// and cards in force are what change.
Card draw_card(CardTable table, PairedStories stories, Random& random) {
    const Card card = next_card(table, stories);
    table.drawn.push_back(card);
    // The wildcard leaves the pile with the first card drawn, whatever that is, so it can only
    // ever be the first card from a fresh pile.
    scrFateCardFlip_Destroyer(table.pile, std::array{card, wildcard});
    scrFateCardFlip_Destroyer(table.pile, excluded_by(card));
    // This comes before the insertion below, so that only_card itself stays in force. The drawn
    // list is kept, and a later draw would still add its card.
    if (card == only_card) table.in_force.clear();
    if (card == wildcard) {
        // The wildcard is returned and listed as drawn, but only the card it stands for is put in
        // force.
        play_wildcard(table, random);
    } else {
        table.in_force.insert(card);
    }
    return card;
}

Card scrFateCardFlip() {
    FateState& fate = fate_state();
    // Both braces are filled by position: pile before drawn, sinner before resurrection. Either
    // pair could be swapped without a compile error.
    return draw_card({fate.fate_cards_enable_list, fate.fate_cards_selected_list, fate_cards().in_force},
                     {is_unlocked(Achievement::sinner), is_unlocked(Achievement::resurrection)}, rng());
}

// Level 3 gives two cards, levels 4 to 8 give three, and level 9 and above give four.
int cards_dealt_at(int fate_level) {
    if (fate_level >= four_card_level) return 4;
    return fate_level >= three_card_level ? 3 : 2;
}

void load_quotas() {
    for (Destination door : every<Destination>) fate_state().fc_max[door] = load(saves::quota(door));
}

void lay_fate_table() {
    scrGlobalListsGeneratorDLC();
    load_quotas();
    scrFateCardsInit();
    fate_state().fate_cards_selected_list.clear();
    fate_state().fate_cards_enable_list = load_deck();
    // Draws take from the front and never shuffle, so the day's order is settled here, apart from
    // exclusions and partners that jump the queue.
    rng().shuffle(fate_state().fate_cards_enable_list);
}

} // namespace ossuvel
