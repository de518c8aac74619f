#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/audio/signal.h"

namespace ossuvel::bake {

// What can be told of a baked sound without ears.
struct Hearing {
    std::string name;
    bool loops = false; // a track, which comes round; an effect plays once
    double seconds = 0;
    double peak = 0;            // in decibels of full scale
    double loudness = 0;        // as heard, in decibels: an effect's loudest moment, a track's whole length
    double offset = 0;          // the mean, in thousandths of full scale
    double first = 0, last = 0; // the edge samples, in thousandths of full scale
    double seam = 0;   // a track's jump where it comes round, over the steepest step near it: above 1 clicks
    double tail = 0;   // the end against the loudest moment, in decibels: near 0 stops dead
    double treble = 0; // the share of the energy above 6 kHz, in percent
};

Hearing hear(std::string name, const synth::Stereo& sound, bool loops);

// Every baked effect and track below `data` whose name matches one of the globs (all without any).
struct HeardSound {
    Hearing hearing;
    synth::Stereo sound;
};
std::vector<HeardSound> hear_baked(const std::filesystem::path& data,
                                   const std::vector<std::string>& patterns);

// One line for each sound, under a heading.
std::string hearing_table(const std::vector<HeardSound>& sounds);

// The waveform and spectrogram of each sound, labelled, as the bytes of a PNG file.
std::string hearing_sheet(const std::vector<HeardSound>& sounds);

} // namespace ossuvel::bake
