#pragma once

#include "engine/records.h"
#include "state/enums.h"

namespace ossuvel {

// In the order of their lines in the text tables.
enum class Horseman { death, hunger, war, plague };

template <>
inline constexpr auto enum_names<Horseman> = std::to_array<std::string_view>({"death", "hunger", "war",
                                                                              "plague"});

// The three who would hire the Reaper away from Death.
inline constexpr std::array rival_horsemen{Horseman::hunger, Horseman::war, Horseman::plague};

template <class T>
using PerHorseman = EnumTable<Horseman, T>;

inline constexpr PerHorseman<int> starting_reputation{500, 0, 0, 0};
inline constexpr int death_quest_count = 13;
inline constexpr int rival_quest_count = 10;

struct HorsemenRep {
    PerHorseman<int> rep = starting_reputation; // never below 0
    Horseman onstage_hireman = Horseman::death; // whom the Reaper works for
    int d_quest = 0;                            // Death's open quest, from 1; 0 for none
    int notd_quest = 0;                         // a rival's open quest, from 1; 0 for none
};

inline HorsemenRep& horsemen_rep() {
    return record<HorsemenRep>();
}

} // namespace ossuvel
