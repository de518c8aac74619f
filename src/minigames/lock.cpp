/*
 * Deals a lock's tokens and keys, turns and tests the lock, and sets its keys and seconds from the
 * crates opened.
 */
#include "minigames/lock.h"

#include <algorithm>
#include <functional>

namespace ossuvel {

Lock Lock::shuffled(int key_count, Random& random) {
    Lock lock;
    auto homes = lock.tokens;
    auto slots_with_keys = lock.tokens;
    random.shuffle(lock.tokens);
    // Reshuffles until homes differs from tokens on every slot, so whichever slots get the keys,
    // none starts at home.
    do {
        random.shuffle(homes);
    } while (!std::ranges::equal(homes, lock.tokens, std::not_equal_to{}));

    random.shuffle(slots_with_keys);
    for (int key = 0; key < key_count; ++key) {
        const int slot = slots_with_keys.at(key);
        lock.keys.push_back({homes[slot], slot});
    }
    return lock;
}

void Lock::turn(int vent) {
    const auto [first, second, third] = vents.at(vent).ring;
    // The first slot's token ends on the second, the second's on the third, the third's on the
    // first.
    std::swap(tokens[first], tokens[third]);
    std::swap(tokens[second], tokens[third]);
}

bool Lock::is_open() const {
    return std::ranges::all_of(keys, [this](const Key& key) { return is_home(key); });
}

LockDifficulty lock_difficulty(bool first_ever, int crates_opened, bool fate_day) {
    // Six crates give three keys and 64 seconds; the floor of 20 is reached at 50 crates.
    const int earned_keys = 1 + (crates_opened >= 3) + (crates_opened >= 6) + (crates_opened >= 10);
    return {.keys = first_ever ? 1
                    : fate_day ? 4
                               : earned_keys,
            .seconds = fate_day ? 25 : std::max(70.0 - crates_opened, 20.0)};
}

} // namespace ossuvel
