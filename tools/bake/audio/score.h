// A song as it is written, in sections and bars, and the writing out of its notes.
#pragma once

#include "bake/audio/bar.h"
#include "bake/audio/chord.h"
#include "bake/audio/song.h"

namespace ossuvel::synth {

/// How a part reads its bars.
struct Reading {
    std::size_t steps = 8;  ///< To the bar.
    std::optional<int> low; ///< Where its chord notes begin. Without it, `x` is a stroke on a drum.
    int shift = 0;          ///< Semitones.
    double gate = 0.95;     ///< The share of its steps that a note sounds for.
    bool harmony = false;   ///< Plays a second voice under what is written.
    bool straight = false;  ///< Takes no part in the swing.
};

struct Section {
    std::vector<std::vector<Chord>> chords; ///< Bar by bar; the chords of a bar share it evenly.
    std::map<std::string, std::vector<Bar>, std::less<>> rows; ///< By part. A short row repeats.
};

struct Passage {
    const Section* section;
    int transposition = 0;
};

struct Score {
    double beat = 0.5;  ///< Seconds.
    double beats = 4;   ///< To the bar.
    double swing = 0.5; ///< Where in the beat its second half begins.
    std::vector<Passage> passages;

    double length() const;
    std::vector<Note> write_out(std::string_view part, const Reading& reading) const;
};

} // namespace ossuvel::synth
