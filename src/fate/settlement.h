#pragma once

// What a fate day comes to, as sums.

#include "state/destination.h"
#include "state/fate_cards.h"

namespace ossuvel {

// The slot's progress in the fate mode.
struct FateCareer {
    int quota_level = 1;
    PerDestination<int> quotas;
    int reputation = 0;
    int experience = 0; // towards the next level
    int level = 1;

    bool operator==(const FateCareer&) const = default;
};

struct FateDay {
    PerDestination<int> quotas;
    bool quotas_met = false;
    int skulls = 0;
    int reputation = 0;
    bool surrendered = false;
};

struct FateGains {
    int money = 0;
    int reputation = 0;
    double food = 0;

    bool operator==(const FateGains&) const = default;
};

constexpr int experience_to_leave(int fate_level) {
    return 50 + 2 * fate_level;
}

// A surrender forfeits skulls and reputation, but not food.
FateGains gains_of(const FateDay& day, const FateCards& cards);
// A day gains one level at the most, and experience beyond it is dropped.
FateCareer career_after(FateCareer career, bool quotas_met, int reputation_gain);

FateCareer load_fate_career();
void store_fate_career(const FateCareer& career);

// Pays and saves the day that has just ended, and reports it to the store.
FateGains settle_fate_day();

} // namespace ossuvel
