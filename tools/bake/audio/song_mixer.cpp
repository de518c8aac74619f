/*
 * Mixes a song's parts into one mastered stereo loop. Each part is played into a mono stem,
 * brought to its level by measured loudness, and panned into the mix, with shares sent to its echo
 * and to a common reverberation. The mix is longer than the song until its tail is folded back
 * onto the start, so whatever adds to the tail has to come before that, and mastering after it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "bake/audio/loudness.h"
#include "bake/audio/player.h"
#include "bake/audio/song.h"

namespace ossuvel::synth {
namespace {

/// Plays one instrument, and remembers each note: most come round many times.
class Performer {
public:
    explicit Performer(const Patch& instrument) : instrument_(instrument) {}

    Signal perform(const Part& part) {
        constexpr double unevenness = 0.08;
        Signal stem;
        for (const Note& note : part.notes) {
            // Varies each note's gain by up to 8 percent. The same seeded generator also feeds the
            // sounds, so the order of the draws shapes the result.
            const double gain = note.gain * (1 + unevenness * noise_.next());
            if (note.keys.empty()) mix_into(stem, drum_stroke(), to_samples(note.start), gain);
            double start = note.start;
            for (const int key : note.keys) {
                mix_into(stem, sound(key_to_hertz(key), note.length, note.scooped, 0), to_samples(start),
                         gain);
                start += part.seat.strum;
            }
        }
        return stem;
    }

private:
    /// Drums take turns among a few strokes, or a roll would sound like a machine.
    const Signal& drum_stroke() {
        constexpr int takes = 5;
        // The take is part of the key under which a sound is kept: the first five strokes are
        // played afresh, and the sixth repeats the first.
        return sound(instrument_.pitch, instrument_.length, false, strokes_++ % takes);
    }

    const Signal& sound(double hertz, double length, bool scooped, int take) {
        constexpr double scoop_semitones = -1.5, scoop_seconds = 0.07;
        // Lengths are compared in samples, so tiny differences in seconds still find the same
        // sound. Map entries stay in place, which keeps the returned reference good.
        const auto [place, is_new] = sounds_.try_emplace({hertz, to_samples(length), scooped, take});
        if (is_new) {
            // A scooped note at 440 Hz starts near 403 Hz. Samples are needed for the scoop alone,
            // since a stroke holds its last pitch.
            const Curve pitch{{{hertz * semitones_to_ratio(scooped ? scoop_semitones : 0)}, {hertz}}};
            place->second =
                play(instrument_, {pitch.glides(scoop_seconds, to_samples(scoop_seconds)), length}, noise_);
        }
        return place->second;
    }

    const Patch& instrument_;
    Noise noise_{1};
    int strokes_ = 0;
    std::map<std::tuple<double, std::size_t, bool, int>, Signal> sounds_;
};

void place(Stereo& mix, const Signal& signal, double pan, double gain) {
    // Pan runs from -1 to 1 and becomes an angle from 0 to a quarter turn. The centre gives each
    // side about 0.71, and the squares of both gains add up to 1, so the power stays even across
    // the field.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    mix_into(mix[0], signal, 0, gain * std::cos(angle));
    mix_into(mix[1], signal, 0, gain * std::sin(angle));
}

Stereo mix_parts(const Song& song) {
    constexpr double echo_beats = 0.75, echo_spread = 0.6, room_gain = 0.5;
    Stereo mix;
    Signal to_room;
    for (const Part& part : song.parts) {
        const Seat& seat = part.seat;
        const Signal stem = Performer(*part.instrument).perform(part);
        // The gain below divides by loudness, which needs some sound to measure.
        if (peak(stem) == 0) continue;
        const double gain = decibels_to_gain(seat.level) / loudness(stem);
        place(mix, stem, seat.pan, gain);
        mix_into(to_room, stem, 0, gain * seat.room);
        // The echo comes from the side opposite the part: a pan of 0.3 puts it at -0.6.
        if (seat.echo > 0) {
            place(mix, echoes(stem, echo_beats * song.beat, seat.echo), std::copysign(echo_spread, -seat.pan),
                  gain);
        }
    }
    const Stereo room = reverberation(to_room, song.room);
    for (std::size_t side = 0; side < mix.size(); ++side) mix_into(mix[side], room[side], 0, room_gain);
    return mix;
}

void wrap_round(Signal& signal, std::size_t length) {
    // A tail longer than the loop goes round more than once: with a length of 100, sample 250
    // lands on 50. The length must not be 0 if there are samples to fold.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

/// The game plays music at a small gain, so it is mastered loud. The ceiling leaves room for what the
/// encoder adds to the peaks.
void master(Stereo& loop) {
    constexpr double music_decibels = -14.5, ceiling = 0.8;
    // Limiting takes back some of the loudness; the second round makes it up.
    for (int round = 0; round < 2; ++round) {
        const double heard = loudness(loop);
        if (heard == 0) return;
        // Both channels get the same gain, which keeps the stereo balance.
        for (Signal& channel : loop) scale(channel, decibels_to_gain(music_decibels) / heard);
        limit_loop(loop, ceiling);
    }
}

} // namespace

Stereo render_song(const Song& song) {
    constexpr double lowest_hertz = 32;
    Stereo loop = mix_parts(song);
    for (Signal& channel : loop) {
        // The filter runs on through the song's end into the tail. After the folding it would
        // start from rest at the loop point and leave a seam there.
        filter(channel, Pass::high, lowest_hertz);
        wrap_round(channel, to_samples(song.length));
    }
    master(loop);
    return loop;
}

} // namespace ossuvel::synth
