#pragma once

#include <vector>

#include "engine/names.h"
#include "engine/records.h"
#include "state/enums.h"

namespace ossuvel {

// The families that a stage draws its clients ("heroes") from.
enum class Pool {
    neutral,
    metal,
    killer,
    kupidon, // cupids
    angel,
    skorohod, // runners
    priest,
    clown,
    arhangel, // archangels
    demon,
    arhdemon, // archdemons
};

template <>
inline constexpr int enum_count<Pool> = 11;

// Lists of client kinds. A queue's front comes next; a pool holds a kind at most once.
struct HeroPools {
    std::vector<Kind> stageherolist;  // the stage's queue
    std::vector<Kind> catastherolist; // the running catastrophe's queue
    EnumTable<Pool, std::vector<Kind>> hero_list;

    // Puts a kind into the stage's queue; a position past the end means last.
    void enqueue(Kind kind, int position) {
        stageherolist.insert(stageherolist.begin() + std::min<int>(position, std::ssize(stageherolist)),
                             kind);
    }
};

inline HeroPools& hero_pools() {
    return record<HeroPools>();
}

} // namespace ossuvel
