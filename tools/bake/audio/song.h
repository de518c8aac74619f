// A piece of music with its repeats written out: every part's notes, timed in seconds.
#pragma once

#include "bake/audio/patch.h"
#include "bake/audio/words.h"

namespace ossuvel::synth {

struct Note {
    double start = 0;
    double length = 0;
    std::vector<int> keys; ///< None for a drum, which sounds at its own pitch and length.
    double gain = 1;
    bool scooped = false; ///< Slides up into its pitch.
};

/// A player's place in the mix.
struct Seat {
    double level = 0; ///< Decibels, whatever the instrument.
    double pan = 0;
    double room = 0.15;
    double echo = 0;
    double strum = 0; ///< Seconds between the notes of a chord.
};

struct Part {
    std::string name;
    std::shared_ptr<const Patch> instrument;
    Seat seat;
    std::vector<Note> notes;
};

struct Song {
    double length = 0;
    double beat = 0.5;
    double room = 1.5; ///< How long the reverberation lasts.
    std::vector<Part> parts;
};

Song read_song(const Script& script, const Patches& instruments);

/// The mastered piece. What rings on past its end is heard at its start, so that it loops without a seam.
Stereo render_song(const Song& song);

} // namespace ossuvel::synth
