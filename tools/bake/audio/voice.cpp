/*
 * Shapes a raw buzz into speech by passing it through three resonant filters that follow a moving
 * mouth. The letters are first spread over the signal as a target shape for each sample. The mouth
 * then drifts towards the current target, and the filters are retuned to it at regular intervals.
 * Letters must have passed can_say beforehand, because the lookups that follow don't test for an
 * unknown one.
 */
#include "bake/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ossuvel::synth {
namespace {

constexpr std::size_t formant_count = 3;

struct Mouth {
    std::array<double, formant_count> formants; ///< The resonances in hertz.
    double buzz;
    double hiss;

    // Moves by a share of the distance left, so changes are quick at first and then settle without
    // overshooting, as long as the rate is at most 1.
    void approach(const Mouth& target, double rate) {
        for (std::size_t i = 0; i < formant_count; ++i)
            formants[i] += rate * (target.formants[i] - formants[i]);
        buzz += rate * (target.buzz - buzz);
        hiss += rate * (target.hiss - hiss);
    }
};

struct Phoneme {
    // Each character listed here makes the same sound.
    std::string_view letters;
    Mouth mouth;
    // A weight against the other letters of the text, not a time.
    double length;
};

constexpr Phoneme phonemes[] = {
    {"a", {{730, 1150, 2450}, 1, 0}, 2},     {"e", {{520, 1800, 2500}, 1, 0}, 2},
    {"i", {{300, 2200, 2950}, 0.8, 0}, 2},   {"o", {{500, 850, 2400}, 0.9, 0}, 2},
    {"u", {{320, 800, 2250}, 0.8, 0}, 2},    {"m", {{250, 1000, 2200}, 0.35, 0}, 1},
    {"n", {{260, 1500, 2500}, 0.35, 0}, 1},  {"l", {{360, 1200, 2700}, 0.5, 0}, 1},
    {"r", {{420, 1250, 1600}, 0.55, 0}, 1},  {"w", {{290, 620, 2200}, 0.45, 0}, 1},
    {"yj", {{260, 2100, 3000}, 0.5, 0}, 1},  {"bv", {{200, 800, 2200}, 0.08, 0}, 1},
    {"d", {{220, 1700, 2600}, 0.08, 0}, 1},  {"g", {{220, 1950, 2250}, 0.08, 0}, 1},
    {"pf", {{400, 1000, 2400}, 0, 0.2}, 1},  {"t", {{500, 2600, 4000}, 0, 0.25}, 1},
    {"kcq", {{400, 1800, 2300}, 0, 0.3}, 1}, {"sx", {{3000, 4500, 6500}, 0, 0.25}, 1.5},
    {"z", {{280, 4000, 6000}, 0.3, 0.2}, 1}, {"h", {{650, 1400, 2500}, 0, 0.7}, 1},
    {"-", {{500, 1400, 2450}, 0, 0}, 1},
};

// Null if no entry lists the letter; capitals are not listed.
const Phoneme* find_phoneme(char letter) {
    const auto* found = std::ranges::find_if(phonemes, [letter](const Phoneme& phoneme) {
        return phoneme.letters.find(letter) != std::string_view::npos;
    });
    return found == std::end(phonemes) ? nullptr : found;
}

/// The shape that the mouth aims for at each sample.
std::vector<const Mouth*> articulate(std::string_view letters, std::size_t samples) {
    double total = 0, spoken = 0;
    for (const char letter : letters) total += find_phoneme(letter)->length;
    std::vector<const Mouth*> targets;
    for (const char letter : letters) {
        const Phoneme& phoneme = *find_phoneme(letter);
        spoken += phoneme.length;
        // Each letter fills up to its running share of the total. For `ma` over 300 samples, the
        // weights 1 and 2 end `m` at 100 and `a` at 300. Rounding doesn't build up, and the last
        // letter ends exactly at the sample count.
        targets.resize(static_cast<std::size_t>(spoken / total * static_cast<double>(samples)),
                       &phoneme.mouth);
    }
    return targets;
}

} // namespace

bool can_say(char letter) {
    return find_phoneme(letter) != nullptr;
}

Signal speak(Signal buzz, const Timbre& timbre, Noise& noise) {
    // The share covered at each retuning, for a glide with a time constant of about 12 ms. It is
    // scaled by the interval, so the speed stays much the same if that changes.
    constexpr double agility = tuning_interval / (0.012 * sample_rate);
    constexpr std::array<double, formant_count> resonances{5, 9, 12};
    // Neighbouring formants are out of phase between their peaks, hence the changes of sign.
    constexpr std::array<double, formant_count> strengths{1, -1.1, 0.6};

    const auto targets = articulate(timbre.say.empty() ? "a" : timbre.say, buzz.size());
    std::vector<Filter> formants(formant_count, Filter(Pass::band));
    // Starts in the first letter's shape instead of gliding into it. The signal must not be empty.
    Mouth mouth = *targets.front();
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        if (i % tuning_interval == 0) {
            mouth.approach(*targets[i], agility);
            for (std::size_t f = 0; f < formant_count; ++f) {
                // A larger throat lowers the resonances: at 1.25, 500 Hz becomes 400.
                formants[f].tune(mouth.formants[f] / timbre.throat, resonances[f]);
            }
        }
        // Drawn for each sample, needed or not, so the text doesn't affect how far the generator
        // advances.
        const double air = noise.next();
        // Breath trades buzz for air within the voiced share; the hiss of consonants comes on top
        // and doesn't depend on it.
        const double source = mouth.buzz * std::lerp(double{buzz[i]}, air, timbre.breath) + mouth.hiss * air;
        double spoken = 0;
        for (std::size_t f = 0; f < formant_count; ++f) spoken += strengths[f] * formants[f](source);
        // The input sample has been used by now, so the result can take its place.
        buzz[i] = static_cast<float>(spoken);
    }
    return buzz;
}

} // namespace ossuvel::synth
