#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"
#include "engine/random.h"

namespace ossuvel {

// The lock of a crate: six numbered tokens on a triangle of slots, and four vents that each turn the three
// tokens around them one place clockwise.
//
//         0
//       1   2
//     3   4   5
struct Lock {
    static constexpr int slot_count = 6;
    static constexpr std::array<Vec2, slot_count> slots{
        {{1000, 820}, {900, 980}, {1100, 980}, {800, 1140}, {1000, 1140}, {1200, 1140}}};

    struct Vent {
        Vec2 centre;
        std::array<int, 3> ring; // its slots, clockwise
    };
    // Top, left, middle and right, like the pad's Y, X, A and B.
    static constexpr std::array<Vent, 4> vents{{{{1000, 920}, {0, 2, 1}},
                                                {{900, 1080}, {1, 4, 3}},
                                                {{1000, 1040}, {1, 2, 4}},
                                                {{1100, 1080}, {2, 5, 4}}}};

    // A token that must be brought to a slot. The others may end anywhere.
    struct Key {
        int number;
        int slot;
    };

    // No key starts at home.
    static Lock shuffled(int key_count, Random& random);

    void turn(int vent);
    bool is_home(const Key& key) const { return tokens.at(key.slot) == key.number; }
    bool is_open() const;

    std::array<int, slot_count> tokens{0, 1, 2, 3, 4, 5}; // the number on each slot
    std::vector<Key> keys;
};

struct LockDifficulty {
    int keys;
    double seconds;
};

LockDifficulty lock_difficulty(bool first_ever, int crates_opened, bool fate_day);

} // namespace ossuvel
