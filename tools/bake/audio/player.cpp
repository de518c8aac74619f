/*
 * Renders patches to samples. Playing a patch mixes its layers; each layer is a run of strokes,
 * and each stroke gets its pitch track, source, colouring, envelope and levelling in that order. A
 * source may itself be a patch, which leads back into play with the stroke as its order. One Noise
 * is handed by reference through all of it, so the order of the random draws is part of the
 * result. Effects are finished with a filter, a trim, fades and a final level.
 */
#include "bake/audio/player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio/loudness.h"

namespace ossuvel::synth {
namespace {

constexpr double shortest_stroke = 0.002;
constexpr double edge_seconds = 0.004;

float wave_at(double hertz, std::size_t sample) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * hertz * to_seconds(sample)));
}

/// `count` samples of `track` from `start` on, its last value held.
Signal excerpt(const Signal& track, std::size_t start, std::size_t count) {
    Signal part(count);
    // A track of one sample thus serves as a constant pitch for any length. The track must not be
    // empty, or the size less one would wrap round.
    for (std::size_t i = 0; i < count; ++i) part[i] = track[std::min(start + i, track.size() - 1)];
    return part;
}

/// Vibrato sets in gradually, as a player's does.
void add_vibrato(Signal& pitch, Wobble vibrato) {
    constexpr double onset_cycles = 1.5;
    const double depth = semitones_to_ratio(vibrato.depth) - 1;
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        // The full depth is reached after 1.5 cycles, which at 5 hertz is 0.3 seconds.
        const double onset = std::min(to_seconds(i) * vibrato.hertz / onset_cycles, 1.0);
        const double swing = depth * onset * wave_at(vibrato.hertz, i);
        // The downward swing divides, so that both sides are the same musical distance: a depth of
        // 12 semitones goes up to double and down to half.
        pitch[i] *= static_cast<float>(swing < 0 ? 1 / (1 - swing) : 1 + swing);
    }
}

void roughen(Signal& pitch, double semitones, Noise& noise) {
    constexpr std::size_t hold = 300;
    float ratio = 1;
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        // One ratio is held for 300 samples; a new one for each sample would be heard as noise
        // rather than as an unsteady pitch.
        if (i % hold == 0) ratio = static_cast<float>(semitones_to_ratio(semitones * noise.next()));
        pitch[i] *= ratio;
    }
}

Signal sound_source(const Layer& layer, const Stroke& stroke, Noise& noise) {
    if (layer.preset) return play(*layer.preset, stroke, noise);
    // Generators read their letters from the timbre, so the stroke's are put into a copy of the
    // layer.
    Layer voiced = layer;
    voiced.timbre.say = stroke.say;
    return layer.generator(voiced, stroke.pitch, noise);
}

Signal sound_in_unison(const Layer& layer, const Stroke& stroke, Noise& noise) {
    constexpr double side_gain = 0.6;
    Signal signal = sound_source(layer, stroke, noise);
    if (layer.chorus == 0) return signal;
    // The sides are uneven, 10 giving -10 and +8 cents, so that they do not beat against the
    // middle at one common rate.
    for (const double cents : {-layer.chorus, 0.8 * layer.chorus}) {
        Stroke detuned = stroke;
        scale(detuned.pitch, semitones_to_ratio(cents / 100));
        mix_into(signal, sound_source(layer, detuned, noise), 0, side_gain);
    }
    return signal;
}

void colour(Signal& signal, const Layer& layer, const Stroke& stroke) {
    constexpr double band_resonance = 2;
    // The filters come last, so they also shape the overtones that drive, crush and ring add.
    if (layer.drive > 0) drive(signal, layer.drive);
    if (layer.crush > 0) crush(signal, layer.crush);
    if (layer.ring > 0) {
        for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= wave_at(layer.ring, i);
    }
    for (const auto& [pass, cutoff] : layer.sweeps) {
        // A cutoff may be a multiple of the pitch: 'x4' on a stroke at 220 hertz filters at 880.
        // The pitch is stretched to the signal, since a preset with echoes can outlast its stroke.
        sweep(signal, pass, cutoff.track(stroke.length, excerpt(stroke.pitch, 0, signal.size())),
              layer.resonance.value_or(pass == Pass::band ? band_resonance : flat_resonance));
    }
}

void add_tremolo(Signal& signal, Wobble tremolo) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The gain moves between 1 - depth and 1, so tremolo never makes a sample louder.
        signal[i] *= static_cast<float>(1 - tremolo.depth * (1 - wave_at(tremolo.hertz, i)) / 2);
    }
}

void apply_envelope(Signal& signal, const Envelope& envelope, double length) {
    constexpr double died_away = 0.01;
    const auto multiply = [&](const Signal& gains) {
        std::ranges::transform(signal, gains, signal.begin(), std::multiplies{});
    };
    if (envelope.shape) multiply(envelope.shape->lines(length, signal.size()));
    if (envelope.decay > 0) {
        // Past twice its decay a sound is far below hearing.
        signal.resize(std::min(signal.size(), to_samples(2 * envelope.decay) + 1));
        // The goal at twice the decay is 0.01 squared, which is 80 decibels down.
        multiply(Curve{{{1}, {died_away * died_away}}}.glides(2 * envelope.decay, signal.size()));
    }
    fade_in(signal, envelope.attack);
    // This must follow the cut above, which moves the end. Even without a release there is a short
    // fade against clicks, at most a quarter of the length so that tiny strokes survive.
    fade_out(signal, std::max(envelope.release, std::min(edge_seconds, length / 4)));
}

/// Whatever its source and filters, a stroke comes out at one strength, so that gains mean what they say.
void level_stroke(Signal& signal, double length) {
    constexpr double window_seconds = 0.03;
    // The window shrinks to the stroke, because the measure divides by the whole window and would
    // find a shorter stroke too weak.
    const double strength = strongest_stretch(signal, std::min(window_seconds, length));
    if (strength > 1e-9) scale(signal, 1 / strength);
}

/// A raw source that was given no envelope is struck: it dies away over its length.
Envelope envelope_of(const Layer& layer, double length) {
    Envelope envelope = layer.envelope;
    // Presets are left alone, as the strokes inside them have had their own envelopes.
    if (layer.generator && !envelope.shape && envelope.decay == 0) envelope.decay = length;
    return envelope;
}

Signal play_stroke(const Layer& layer, Stroke stroke, Noise& noise) {
    // The pitch is finished before anything else, since both the source and the filters follow it.
    stroke.pitch = layer.pitch.track(stroke.length, stroke.pitch);
    if (layer.vibrato.depth > 0) add_vibrato(stroke.pitch, layer.vibrato);
    if (layer.rough > 0) roughen(stroke.pitch, layer.rough, noise);
    Signal signal = sound_in_unison(layer, stroke, noise);
    colour(signal, layer, stroke);
    if (layer.tremolo.depth > 0) add_tremolo(signal, layer.tremolo);
    apply_envelope(signal, envelope_of(layer, stroke.length), stroke.length);
    level_stroke(signal, stroke.length);
    return signal;
}

/// When each stroke of a layer falls, in seconds after the first.
std::vector<double> stroke_times(const Repetition& repetition, double whole_length, Noise& noise) {
    constexpr double looseness = 0.45;
    // The whole list of notes is repeated: a count of 2 with three notes makes six strokes, rests
    // included.
    const std::size_t count = repetition.count * std::max<std::size_t>(repetition.notes.size(), 1);
    const double unit = repetition.every_is_share ? whole_length : 1;
    std::vector<double> times{0};
    // There is one gap fewer than strokes, so a single stroke has none and falls at 0.
    for (const float gap : repetition.every.glides(to_seconds(count - 1), count - 1)) {
        times.push_back(times.back() +
                        unit * gap * (repetition.scatter > 0 ? 1 + looseness * noise.next() : 1));
    }
    return times;
}

Signal play_strokes(const Layer& layer, const Stroke& whole, Noise& noise) {
    const Repetition& repetition = layer.repetition;
    const double length = std::max(layer.length.seconds(whole.length), shortest_stroke);
    const std::size_t samples = to_samples(length + layer.envelope.release);
    // Used only to find the place in the pitch track. The delay itself is added by play, and
    // adding it here too would apply it twice.
    const std::size_t start = to_samples(layer.start.seconds(whole.length));
    const std::vector<double> times = stroke_times(repetition, whole.length, noise);
    Signal signal;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::size_t at = to_samples(times[i]);
        Stroke stroke{excerpt(whole.pitch, start + at, samples), length,
                      whole.say.empty() ? layer.timbre.say : whole.say};
        if (!repetition.notes.empty()) {
            const std::optional<double> note = repetition.notes[i % repetition.notes.size()];
            if (!note) continue;
            stroke.pitch.assign(samples, static_cast<float>(*note));
        }
        const auto nth = static_cast<double>(i);
        // A step of 2 puts the third stroke 4 semitones up. Noise is drawn even when scatter is 0,
        // so taking that out would shift the later draws.
        const double ratio = semitones_to_ratio(repetition.step * nth + repetition.scatter * noise.next());
        Layer shifted = layer;
        // Scaling every point moves a slide as a whole, whether it is in hertz or in multiples.
        for (Curve::Point& point : shifted.pitch.curve.points) point.value *= ratio;
        mix_into(signal, play_stroke(shifted, std::move(stroke), noise), at, std::pow(repetition.fade, nth));
    }
    return signal;
}

Signal play_layer(const Layer& layer, const Stroke& whole, Noise& noise) {
    constexpr double room_gain = 0.22;
    Signal signal = play_strokes(layer, whole, noise);
    // The echoes are added before the room, so they reverberate too, and reversing last makes both
    // tails lead up to the sound.
    if (layer.echo_feedback > 0) mix_into(signal, echoes(signal, layer.echo_delay, layer.echo_feedback));
    if (layer.room > 0) mix_into(signal, reverberation(signal, layer.room)[0], 0, room_gain);
    if (layer.reverse) std::ranges::reverse(signal);
    return signal;
}

void trim_tail(Signal& signal) {
    constexpr double inaudible_decibels = -48;
    const double threshold = peak(signal) * decibels_to_gain(inaudible_decibels);
    while (!signal.empty() && std::abs(signal.back()) <= threshold) signal.pop_back();
}

} // namespace

// The pitch, length and level in the patch's heading are not used here; the stroke decides the
// first two, and render_effect applies the level.
Signal play(const Patch& patch, const Stroke& stroke, Noise& noise) {
    Signal signal;
    for (const Layer& layer : patch.layers) {
        mix_into(signal, play_layer(layer, stroke, noise), to_samples(layer.start.seconds(stroke.length)),
                 layer.gain);
    }
    return signal;
}

Signal render_effect(const Patch& patch, std::uint64_t seed) {
    // By default the music plays 14 to 22 decibels below its master; effects sit a little above that.
    constexpr double effect_decibels = -23.5, window_seconds = 0.15, ceiling = 0.6, lowest_hertz = 30;
    Noise noise(seed);
    Signal signal = play(patch, {{static_cast<float>(patch.pitch)}, patch.length}, noise);
    // Silence leaves here, before the divisions by peak and loudness.
    if (peak(signal) == 0) return {};
    filter(signal, Pass::high, lowest_hertz);
    // Trimming cuts into the wave, so the fades have to come after it.
    trim_tail(signal);
    fade_in(signal, edge_seconds / 8);
    fade_out(signal, edge_seconds);
    const double wanted = decibels_to_gain(effect_decibels + patch.level);
    // The smaller factor wins: if loudness asks for 3 but the peak is 0.4, the scale is 0.6 / 0.4
    // = 1.5, and a sharp click stays quieter than wanted.
    scale(signal, std::min(wanted / loudest_stretch(signal, window_seconds), ceiling / peak(signal)));
    return signal;
}

} // namespace ossuvel::synth
