// A patch is a sound described as layers. Effects, presets and the instruments of the music are all patches.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/audio/curve.h"
#include "bake/audio/filters.h"

namespace ossuvel::synth {

struct Layer;
struct Patch;

/// Makes raw sound that follows `pitch`, which holds hertz for each sample.
using Generator = Signal (*)(const Layer& layer, const Signal& pitch, Noise& noise);

/// Seconds (`0.2s`), or a share (`50%`) of the length that the patch is played for.
struct Duration {
    double amount = 0;
    bool relative = false;

    double seconds(double whole) const { return relative ? amount * whole : amount; }
};

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

struct Timbre {
    Curve width{{{0.5}}};            ///< Of the square wave's pulse.
    std::vector<double> partials{1}; ///< Strength of each harmonic of the sine.
    double ratio = 1;                ///< Of the modulator to the carrier.
    Curve index{{{2}, {0}}};         ///< Depth of the modulation.
    double bright = 0.5;             ///< Of a pluck, 0 to 1.
    std::string say;                 ///< The letters that a voice mouths.
    double throat = 1;               ///< A longer one is darker.
    double breath = 0.05;
};

struct Envelope {
    std::optional<Curve> shape;
    double attack = 0.001;
    double decay = 0; ///< Seconds to die away; 0 for never.
    double release = 0;
};

struct Sweep {
    Pass pass;
    Frequency cutoff;
};

/// How often a layer sounds, and how each stroke differs from the last.
struct Repetition {
    std::size_t count = 1;
    std::vector<std::optional<double>> notes; ///< Hertz, or nothing for a rest.
    Curve every{{{0.1}}};
    bool every_is_share = false; ///< Of the patch's length, rather than seconds.
    double step = 0;             ///< Semitones.
    double fade = 1;             ///< Gain.
    double scatter = 0;          ///< Semitones at random; any scatter also loosens the timing.
};

struct Layer {
    Generator generator = nullptr; ///< Null when the layer plays `preset`.
    std::shared_ptr<const Patch> preset;
    Frequency pitch{{{{1}}}, true};
    Duration length{1, true};
    Duration start;
    double gain = 1;

    Timbre timbre;
    Wobble vibrato;
    double rough = 0;  ///< Semitones of random unsteadiness.
    double chorus = 0; ///< Cents between three players in unison.

    double drive = 0;
    double ring = 0;
    double crush = 0;
    std::vector<Sweep> sweeps;
    std::optional<double> resonance;
    Wobble tremolo;
    Envelope envelope;

    Repetition repetition;
    double echo_delay = 0;
    double echo_feedback = 0;
    double room = 0;
    bool reverse = false;
};

struct Patch {
    double pitch = 440; ///< What it plays unless told otherwise.
    double length = 0.3;
    double level = 0; ///< Decibels above the usual loudness of an effect.
    std::vector<Layer> layers;
    int line = 0;
};

using Patches = std::map<std::string, std::shared_ptr<const Patch>, std::less<>>;

} // namespace ossuvel::synth
