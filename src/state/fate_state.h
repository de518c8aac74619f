#pragma once

#include <vector>

#include "engine/records.h"
#include "state/card.h"
#include "state/destination.h"

namespace ossuvel {

// Something the Reaper can buy again and again at home.
struct Upgrade {
    int level = 0;
    int step = 0; // what each level adds
    int base_price = 0;
    double price_growth = 0; // per level, as a share of the base price

    int gain() const { return level * step; }
    int next_price() const { return static_cast<int>(base_price * (1 + price_growth * level)); }
};

inline constexpr int starting_quota = 2;
inline constexpr double starting_food = 50;

// The fate mode, but for the cards in force: see fate_cards.h.
struct FateState {
    std::vector<Card> fate_cards_enable_list;   // the slot's deck; on a fate day, the draw pile
    std::vector<Card> fate_cards_full_list;     // every card, shuffled
    std::vector<Card> fate_cards_selected_list; // the cards drawn for the day

    int fate_rep = 0;
    double fate_stagetimer = 0; // seconds played today, overtime included

    // The day's quotas: right verdicts counted so far, and asked for.
    PerDestination<int> fc;
    PerDestination<int> fc_max{starting_quota, starting_quota, starting_quota};
    bool mainquestplay = true; // Fate's call has not been queued yet

    double onstage_food = starting_food;
    double onstage_foodstep = 5; // what the desk fridge takes on each visit

    Upgrade upgrade_food{.step = 8, .base_price = 50, .price_growth = 0.1};
    Upgrade upgrade_timer{.step = 3, .base_price = 50, .price_growth = 0.05};

    int onstage_foodmax() const { return 100 + upgrade_food.gain(); }

    bool quota_met(Destination door) const { return fc[door] >= fc_max[door]; }
    bool all_quotas_met() const {
        return std::ranges::all_of(every<Destination>, [this](Destination door) { return quota_met(door); });
    }
};

inline FateState& fate_state() {
    return record<FateState>();
}

} // namespace ossuvel
