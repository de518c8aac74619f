/*
 * Draws reals and integers from one 64-bit state, so equal states give equal sequences.
 */
#include "engine/random.h"

#include "engine/records.h"

namespace ossuvel {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double Random::real(double low, double high) {
    // The shift leaves 53 bits, as many as a double holds exactly, for a fraction from 0 to just
    // under 1.
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::integer(int low, int high) {
    if (high < low) std::swap(low, high);
    // Both ends count, so 1 to 6 gives 6 choices. The 64-bit sum holds even the full range of int.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

Random& rng() {
    return record<Random>();
}

} // namespace ossuvel
