#pragma once

#include <utility>

#include "engine/records.h"
#include "state/enums.h"

namespace ossuvel {

// What the shop sells for one stage. The numbers are those of the saves and of the text rows.
enum class Bonus {
    shield = 0, // one wrong verdict is forgiven
    extra_half_minute = 1,
    extra_minute = 2,
    catastrophe_shield = 3, // one wrong verdict does not lose a catastrophe
    repairman = 4,          // a broken elevator is mended once
    fewer_signs = 5,        // one decoy less on every client
    extra_skulls = 6,       // pays when all clients were served
    extra_reputation = 7,   // with the horseman whom the Reaper works for
    no_phone_calls = 8,
    certain_catastrophe = 9,
    no_catastrophe = 10,
};

// What the shop threatens with until it is paid off.
enum class Penalty {
    cages = 0, // one client in three arrives caged
    lost_half_minute = 1,
    lost_minute = 2,
    slow_fog = 3,   // everybody appears later
    slow_doors = 4, // the elevators and the trapdoor are a third slower
    prank_calls = 5,
    more_signs = 6,      // one decoy more on every client
    mirror = 7,          // left and right are swapped
    stronger_rivals = 8, // a rival horseman gains twice the reputation
    fragile_doors = 9,   // one wrong verdict breaks a door
};

template <>
inline constexpr int enum_count<Bonus> = 11;
template <>
inline constexpr int enum_count<Penalty> = 10;

// The bonuses and penalties in force. stagebonus() = {} clears them.
struct StageBonus {
    EnumTable<Bonus, bool> bonusact;
    EnumTable<Penalty, bool> penaltyact;

    // What they add to the stage's time limit; less than nothing under a penalty.
    double extra_seconds() const {
        return 30 * (bonusact[Bonus::extra_half_minute] - penaltyact[Penalty::lost_half_minute]) +
               60 * (bonusact[Bonus::extra_minute] - penaltyact[Penalty::lost_minute]);
    }

    // The reputation that one of Death's rivals gains from a stage that is failed or walked out on.
    int rival_drift() const { return penaltyact[Penalty::stronger_rivals] ? 50 : 25; }
};

inline StageBonus& stagebonus() {
    return record<StageBonus>();
}

inline bool active(Bonus bonus) {
    return stagebonus().bonusact[bonus];
}

// Clears a bonus that has done its work, and says whether it was there to do it.
inline bool use_up(Bonus bonus) {
    return std::exchange(stagebonus().bonusact[bonus], false);
}

inline bool active(Penalty penalty) {
    return stagebonus().penaltyact[penalty];
}

} // namespace ossuvel
