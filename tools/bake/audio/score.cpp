/*
 * Lays a written score out as timed notes, one part at a time. The part's bars are first strung
 * into one flat list of steps, each tied to the chord that sounds under it and to its passage's
 * transposition. The list is then walked from note to note, with held steps joined to the note
 * before them. Pitches are worked out in the untransposed key, and the transposition is added
 * last.
 */
#include "bake/audio/score.h"

#include <cmath>

namespace ossuvel::synth {
namespace {

/// One step of one part, with all that decides its pitch.
struct Moment {
    const Step* step;
    const Chord* chord;
    int transposition;
};

/// Every step of a part, from the first bar to the last.
std::vector<Moment> unroll(const Score& score, std::string_view part, std::size_t steps) {
    // Static because the moments keep its address after this function returns.
    static const Step rest;
    std::vector<Moment> moments;
    for (const auto& [section, transposition] : score.passages) {
        const auto row = section->rows.find(part);
        for (std::size_t bar = 0; bar < section->chords.size(); ++bar) {
            const std::vector<Chord>& chords = section->chords[bar];
            for (std::size_t i = 0; i < steps; ++i) {
                const Step& step =
                    row == section->rows.end() ? rest : row->second[bar % row->second.size()][i];
                // Integer division shares the steps among the chords: with 8 steps and 2 chords,
                // steps 0 to 3 take the first and 4 to 7 the second. Each bar must have at least
                // one chord.
                moments.push_back({&step, &chords[i * chords.size() / steps], transposition});
            }
        }
    }
    return moments;
}

std::vector<int> keys_of(const Tone& tone, const Moment& now, const Moment& next, const Reading& reading) {
    // The transposition comes off here because it is added back to the finished key. With a low of
    // 48 and a transposition of 2, chord notes are sought from 46 and end up from 48.
    const int low = reading.low.value_or(0) - now.transposition;
    switch (tone.kind) {
        case Tone::Kind::key: return {reading.harmony ? now.chord->harmony_under(tone.number) : tone.number};
        case Tone::Kind::degree: return {now.chord->degree(tone.number, low)};
        case Tone::Kind::chord: return reading.low ? now.chord->voicing(low) : std::vector<int>{};
        case Tone::Kind::lead_in: break;
    }
    // A lead-in lands a semitone below the next chord's bass, which may stand in another
    // transposition. The bass is sought in the next passage's terms, and adding the change brings
    // it back into this one's.
    const int change = next.transposition - now.transposition;
    return {next.chord->bass(low - change) + change - 1};
}

std::vector<int> keys_of(const Moment& now, const Moment& next, const Reading& reading) {
    std::vector<int> keys;
    for (const Tone& tone : now.step->tones) {
        for (const int key : keys_of(tone, now, next, reading)) {
            keys.push_back(key + 12 * tone.octaves + now.transposition + reading.shift);
        }
    }
    return keys;
}

double swung(double beats, double swing) {
    const double whole = std::floor(beats), part = beats - whole;
    return whole + (part < 0.5 ? 2 * part * swing : 1 - 2 * (1 - part) * (1 - swing));
}

} // namespace

double Score::length() const {
    std::size_t bars = 0;
    for (const Passage& passage : passages) bars += passage.section->chords.size();
    return static_cast<double>(bars) * beats * beat;
}

std::vector<Note> Score::write_out(std::string_view part, const Reading& reading) const {
    const auto time_of = [&](std::size_t step) {
        const double count = static_cast<double>(step) * beats / static_cast<double>(reading.steps);
        return beat * (reading.straight ? count : swung(count, swing));
    };
    const std::vector<Moment> moments = unroll(*this, part, reading.steps);
    std::vector<Note> notes;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Step& step = *moments[i].step;
        if (step.tones.empty()) continue;
        // Holds carry a note over bar lines and from passage to passage.
        std::size_t end = i + 1;
        while (end < moments.size() && moments[end].step->holds) ++end;
        // The length is measured between swung times, so it follows the swing. A note that lasts
        // to the end of the song takes the first step as its next, which makes a lead-in there
        // point to the start of the loop.
        notes.push_back({.start = time_of(i),
                         .length = reading.gate * (time_of(end) - time_of(i)),
                         .keys = keys_of(moments[i], moments[end % moments.size()], reading),
                         .gain = step.gain,
                         .scooped = step.scooped});
    }
    return notes;
}

} // namespace ossuvel::synth
