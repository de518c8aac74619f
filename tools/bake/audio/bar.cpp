/*
 * Reads a bar by eating its text from the front: each `take_` function removes what it recognises
 * and leaves the rest to the next. Spaces merely separate, so `x.x-` is four steps: chord, rest,
 * chord, hold.
 */
#include "bake/audio/bar.h"

#include <fmt/core.h>

#include "bake/audio/words.h"

namespace ossuvel::synth {
namespace {

constexpr double accent_gain = 1.35;
constexpr double ghost_gain = 0.5;

Tone take_plain_tone(std::string_view& text) {
    if (const auto key = take_key(text)) return {Tone::Kind::key, *key};
    if (take_prefix(text, 'x')) return {Tone::Kind::chord};
    if (take_prefix(text, '>')) return {Tone::Kind::lead_in};
    for (const char degree : {'1', '3', '5', '7', '8'}) {
        if (take_prefix(text, degree)) return {Tone::Kind::degree, degree - '0'};
    }
    reject(fmt::format("expected a note at '{}'", text));
}

// Marks add up after the tone: `1''` is two octaves up, `5,` one down.
Tone take_tone(std::string_view& text) {
    Tone tone = take_plain_tone(text);
    while (take_prefix(text, '\'')) ++tone.octaves;
    while (take_prefix(text, ',')) --tone.octaves;
    return tone;
}

Step take_step(std::string_view& text) {
    if (take_prefix(text, '.')) return {};
    if (take_prefix(text, '-')) return {.holds = true};
    if (take_prefix(text, 'X')) return {.tones = {{Tone::Kind::chord}}, .gain = accent_gain};
    if (take_prefix(text, 'o')) return {.tones = {{Tone::Kind::chord}}, .gain = ghost_gain};
    // The order is fixed: `~`, tones joined by `+`, then one loudness mark for them all. `~1+5!`
    // is one scooped step of two tones at gain 1.35.
    Step step{.scooped = take_prefix(text, '~')};
    do {
        step.tones.push_back(take_tone(text));
    } while (take_prefix(text, '+'));
    step.gain = take_prefix(text, '!') ? accent_gain : take_prefix(text, '?') ? ghost_gain : 1;
    return step;
}

} // namespace

Bar read_bar(std::string_view text) {
    Bar bar;
    for (std::string_view word : pieces(text)) {
        while (!word.empty()) bar.push_back(take_step(word));
    }
    return bar;
}

} // namespace ossuvel::synth
