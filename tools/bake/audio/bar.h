// One bar of one part, as it is written in a song.
#pragma once

#include <string_view>
#include <vector>

namespace ossuvel::synth {

/// A pitch as written. All but `key` depend on the chord of the moment.
struct Tone {
    enum class Kind { key, degree, chord, lead_in };

    Kind kind;
    int number = 0; ///< The key or the degree.
    int octaves = 0;
};

struct Step {
    std::vector<Tone> tones; ///< None for a rest or a hold.
    bool holds = false;      ///< Lengthens the step before it.
    bool scooped = false;
    double gain = 1;
};

using Bar = std::vector<Step>;

Bar read_bar(std::string_view text);

} // namespace ossuvel::synth
