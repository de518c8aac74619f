/*
 * Splits a chord symbol into a root, a bass and a row of the interval table, then finds the
 * chord's keys above whatever low note a caller gives. `intervals_` points into that constant
 * table, so copies of a chord stay valid.
 */
#include "bake/audio/chord.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "bake/audio/words.h"

namespace ossuvel::synth {
namespace {

constexpr int octave = 12;

/// Semitones above the root of the third, the fifth and the seventh, or of what stands in for each.
const std::map<std::string_view, std::vector<int>> qualities{
    {"", {4, 7, 12}},     {"m", {3, 7, 12}},  {"5", {7, 7, 12}},    {"sus", {5, 7, 12}}, {"sus2", {2, 7, 12}},
    {"aug", {4, 8, 12}},  {"6", {4, 7, 9}},   {"m6", {3, 7, 9}},    {"7", {4, 7, 10}},   {"m7", {3, 7, 10}},
    {"maj7", {4, 7, 11}}, {"dim", {3, 6, 9}}, {"m7b5", {3, 6, 10}},
};

// The second remainder mends negative ones: note 0 from 50 gives -2, then 10, hence 60.
int at_or_above(int note, int low) {
    return low + ((note - low) % octave + octave) % octave;
}

} // namespace

Chord::Chord(std::string_view symbol) {
    // Taking the root off `name` leaves the quality, so `Dm7` looks up `m7`.
    auto [name, under] = cut(symbol, '/');
    const auto root = take_note_name(name);
    const auto bass = under.empty() ? root : take_note_name(under);
    if (!root || !bass || !under.empty() || !qualities.contains(name)) {
        reject(fmt::format("unknown chord '{}'", symbol));
    }
    root_ = *root;
    bass_ = *bass;
    intervals_ = qualities.at(name);
}

int Chord::bass(int low) const {
    return at_or_above(bass_, low);
}

int Chord::degree(int number, int low) const {
    if (number == 1) return bass(low);
    if (number == 8) return bass(low) + octave;
    // Degrees 3, 5 and 7 pick intervals 0, 1 and 2.
    return at_or_above(root_, low) + intervals_[static_cast<std::size_t>(number - 3) / 2];
}

std::vector<int> Chord::voicing(int low) const {
    std::vector<int> keys{at_or_above(root_, low)};
    for (const int interval : intervals_) keys.push_back(at_or_above(root_ + interval, low));
    std::ranges::sort(keys);
    // An interval of 12 folds back onto the root, hence the duplicates.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

int Chord::harmony_under(int key) const {
    constexpr int minor_third = 3, tritone = 6;
    // The range ends a minor third below `key`: under 67, a C chord gives 55, 60 and 64, and 64 is
    // sung.
    std::vector<int> keys = voicing(key - minor_third - (octave - 1));
    std::erase(keys, key - tritone);
    return keys.back();
}

} // namespace ossuvel::synth
