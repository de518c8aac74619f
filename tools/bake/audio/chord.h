#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ossuvel::synth {

/// A chord symbol such as `Dm7` or `G/B`. Keys are those of the piano, middle C being 60.
class Chord {
public:
    explicit Chord(std::string_view symbol);

    /// The bass note, within the octave from `low` up.
    int bass(int low) const;
    /// The note of degree 1, 3, 5, 7 or 8 above a root within the octave from `low` up.
    int degree(int number, int low) const;
    /// Every note within the octave from `low` up, so that one chord lies close to the next.
    std::vector<int> voicing(int low) const;
    /// The note that a second voice would sing under `key`.
    int harmony_under(int key) const;

private:
    int root_ = 0;
    int bass_ = 0;
    std::span<const int> intervals_;
};

} // namespace ossuvel::synth
