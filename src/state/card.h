#pragma once

#include <optional>
#include <span>

namespace ossuvel {

// The fate cards. A card's number names it in the saves, in its sprite and in the text rows.
// Their parameters and counters are in fate_cards.h.
enum class Card {
    // The starting deck.
    no_demons = 100,
    no_metal_clients = 101,
    no_spy_agents = 102,
    no_cages = 103,
    no_phone_calls = 104,
    prank_calls = 105,
    weak_heaven = 106,
    weak_hell = 107,
    weak_purgatory = 108,
    shorter_day = 109,
    longer_day = 110,
    no_stealers = 111,
    certain_catastrophe = 112,
    no_catastrophe = 113,
    longer_overtime = 114,
    small_rations = 115,
    repairman = 116,
    mirror = 117,
    slow_trapdoor = 118,
    slow_elevators = 119,
    no_hunger_event = 120,
    no_war_event = 121,
    no_plague_event = 122,
    more_signs = 123,
    fewer_signs = 124,
    food_reward = 125,
    skull_reward = 126,
    blank = 127,
    slow_fog = 128,
    no_bureaucrat = 129,
    no_crate = 130,
    quest_heaven_5 = 131,
    quest_heaven_10 = 132,
    quest_heaven_15 = 133,
    quest_hell_5 = 134,
    quest_hell_10 = 135,
    quest_hell_15 = 136,
    quest_purgatory_5 = 137,
    quest_purgatory_10 = 138,
    quest_purgatory_15 = 139,
    bureaucrat_refund = 140,
    double_skulls = 141,

    // Twists on the day's rules.
    collateral_damage = 200,
    fast_stealers = 201,
    demons_to_heaven = 202,
    fatal_catastrophe = 203,
    card_cat = 204,
    shuffled_health = 205,
    same_hats = 206,
    no_hats = 207,
    no_overtime = 208,
    violent_stealers = 209,
    golden_cages = 210,
    slow_catastrophe = 211,
    fast_catastrophe = 212,
    long_catastrophe = 213,
    long_hell_stage = 214,
    bomb_crate = 215,
    vengeful_stealers = 216,
    paying_calls = 217,
    timed_calls = 218,
    agent_ends_day = 219,
    syllable_game = 220,
    flickering_angels = 221,
    spy_scanner = 222,
    four_signs = 223,
    triple_agents = 224,
    crabs = 225,

    // Great changes to the office.
    lava_tide = 300,
    drifter = 301,
    darkness = 302,
    slab = 303,
    instant_overtime = 304,
    eleven_clients = 305,
    ghosts = 306,
    double_time = 307,
    underwater = 308,
    wildcard = 309,

    // Visitors, quests and more twists from here on.
    gunman = 400,
    necromancer = 401,
    hunted_client = 402,
    pinata = 403,
    quest_crosses_5 = 404,
    quest_crosses_10 = 405,
    quest_crosses_15 = 406,
    quest_inhead_5 = 407,
    quest_inhead_10 = 408,
    quest_inhead_15 = 409,
    second_blank = 410,
    only_card = 411,
    right_sends_hasten = 412,
    wrong_sends_rewind = 413,

    hunger_catastrophe = 500,
    mistakes_cost_food = 501,
    hungry_lady = 502,
    hunter = 503,
    glutton = 504,
    quest_food_5 = 505,
    quest_food_10 = 506,
    quest_food_15 = 507,
    quest_wealth_5 = 508,
    quest_wealth_10 = 509,
    quest_wealth_15 = 510,
    cursed_cauldron = 511,
    women_to_hell = 512,
    flood = 513,
    no_fridge = 514,

    war_catastrophe = 600,
    slow_walk = 601,
    thrown_object = 602,
    armed_three = 603,
    drifting_target = 604,
    quest_weapons_5 = 605,
    quest_weapons_10 = 606,
    quest_weapons_15 = 607,
    quest_crowns_5 = 608,
    quest_crowns_10 = 609,
    quest_crowns_15 = 610,
    war_archer = 611,
    creeping_creature = 612,
    heaven_shooter = 613,
    untimed_catastrophe = 614,

    plague_catastrophe = 700,
    spider = 701,
    raid = 702,
    spinning_object = 703,
    bottle_pair = 704,
    costume = 705,
    desk_ghost = 706,
    quest_booze_5 = 707,
    quest_booze_10 = 708,
    quest_booze_15 = 709,
    quest_masks_5 = 710,
    quest_masks_10 = 711,
    quest_masks_15 = 712,
    jumping_rats = 713,
    zombies = 714,
    double_quota = 715,
};

inline constexpr int card_count = 138;

// In the order of their numbers.
std::span<const Card> all_cards();
std::span<const Card> starting_deck();
std::span<const Card> cards_between(Card first, Card last); // both included

std::optional<Card> card_numbered(int number);

// What a side quest counts: clients sent to a door, or signs of one kind removed.
enum class QuestTask {
    heaven,
    hell,
    purgatory,
    crosses,
    inhead,
    food,
    wealth,
    weapons,
    crowns,
    booze,
    masks
};

struct SideQuest {
    QuestTask task;
    int goal;
};

// Nothing for a card that sets no side quest.
std::optional<SideQuest> side_quest_of(Card card);

} // namespace ossuvel
