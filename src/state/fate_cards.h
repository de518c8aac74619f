#pragma once

#include <array>
#include <map>
#include <set>

#include "engine/records.h"
#include "state/card.h"
#include "state/stage_state.h"

namespace ossuvel {

// The card table: which cards are in force today, and a row for each card that has numbers, under the
// card's name. Parameters keep their defaults; a counter belongs to the code that carries the card's rule
// out. Times are in seconds, heights in pixels.
struct FateCards {
    std::set<Card> in_force;
    std::map<Card, int> quest_progress; // towards the goal of side_quest_of()

    // clang-format off
    struct { double seconds = 30; } shorter_day;
    struct { double seconds = 30; } longer_day;
    struct { double seconds = 5; } longer_overtime;
    struct { double factor = 0.7; } small_rations;
    struct { double food = 10; } food_reward;
    struct { int skulls = 10; } skull_reward;
    struct { double seconds = 30; } bureaucrat_refund;
    struct { int extra_skulls = 1; } double_skulls;

    struct { int skulls_per_hit = 1; } golden_cages;
    struct { double seconds = 1; } slow_catastrophe;
    struct { double seconds = 1; } fast_catastrophe;
    struct { int extra_clients = 5; } long_catastrophe;
    struct { double seconds = 10; } long_hell_stage;
    struct { int extra_calls = 3; } paying_calls;
    struct { bool armed = false; } agent_ends_day;
    struct { int skulls = 20; } syllable_game;
    struct { int clients = 6; } flickering_angels;
    struct { int signs = 4; } four_signs;
    struct { std::array<Destination, max_spy_agents> destinations{}; } triple_agents;
    struct { int clients = 3; } crabs;

    struct { double rise = 0, full_rise = 0, wait_clock = 0, wait = 15, hold_clock = 0, hold = 5; } lava_tide;
    struct { int presses = 0, presses_needed = 7; } slab;
    struct { bool used = false; double extra_overtime = 5; } instant_overtime;
    struct { int shown = 0, most = 30; } ghosts;
    struct { bool item_out = false; double delay = 30; int sends = 0, sends_needed = 8; bool refund = true; } double_time;
    struct { int clients = 9; } underwater;

    struct { int skulls = 20; } gunman;
    struct { int skeletons = 0, most_skeletons = 4; } necromancer;
    struct { int visitors = 1; double seconds = 19; } pinata;
    struct { int skulls = 25; } only_card;
    struct { double seconds = 2; } right_sends_hasten;
    struct { double seconds = 15; } wrong_sends_rewind;

    struct { double food = 10; } mistakes_cost_food;
    struct { double food = 10; } glutton;
    struct { double level = 0, desk_level = 0, top_level = 0, seconds = 30; } flood;

    struct { double factor = 0.5; } slow_walk;
    struct { double seconds = 6; } creeping_creature;
    struct { int shots = 10; double reload_seconds = 5; } heaven_shooter;

    struct { bool on_reaper = false; double seconds = 10; } spider;
    struct { double car_delay = 3; int skulls = 15; double penalty_seconds = 20; } raid;
    struct { bool first_vanished = false; } bottle_pair;
    struct { double delay = 7, seconds_taken = 4; } desk_ghost;
    struct { int shots = 30, count = 20, skulls = 30; } zombies;
    struct { int extra_count = 1; } double_quota;
    // clang-format on
};

inline FateCards& fate_cards() {
    return record<FateCards>();
}

// Cards are drawn only on the way to a fate day, so no card is active in a stage of the base game.
inline bool active(Card card) {
    return fate_cards().in_force.contains(card);
}

inline void activate(Card card) {
    fate_cards().in_force.insert(card);
}

inline void deactivate(Card card) {
    fate_cards().in_force.erase(card);
}

// Starts a fresh table with no card active. The lava's heights follow the camera, so configure that first.
void scrFateCardsInit();

} // namespace ossuvel
