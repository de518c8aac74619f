#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace ossuvel {

// Gives the same numbers for the same seed with every compiler, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    // From `low` up to, but not including, `high`.
    double real(double low, double high);
    double real(double high = 1) { return real(0, high); }
    // Both ends included.
    int integer(int low, int high);
    int integer(int high) { return integer(0, high); }
    bool percent(double chance) { return real(100) < chance; }
    bool one_in(int count) { return integer(count - 1) == 0; }
    // -1 or 1.
    int sign() { return one_in(2) ? -1 : 1; }

    // The choices must not be empty.
    template <class Range>
    auto pick(const Range& choices) {
        return std::begin(choices)[integer(static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

    template <class Range>
    void shuffle(Range& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[integer(last)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

// The running game's generator. Pure rules take a Random& instead.
Random& rng();

} // namespace ossuvel
