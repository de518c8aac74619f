/*
 * Converts between the units of sound and does the basic arithmetic on sample buffers. Both fades
 * clamp their length to the signal and share one ramp, which runs backwards from the end to fade
 * out.
 */
#include "bake/audio/signal.h"

#include <algorithm>
#include <cmath>

namespace ossuvel::synth {
namespace {

// The factor starts at 0 and stops one step short of 1: a count of 4 gives 0, 0.25, 0.5 and 0.75.
// A count of 0 never reaches the division.
void ramp_up(auto sample, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) *sample++ *= static_cast<float>(i) / static_cast<float>(count);
}

} // namespace

std::size_t to_samples(double seconds) {
    // Negative times become 0, as the result is unsigned.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sample_rate));
}

double to_seconds(std::size_t samples) {
    return static_cast<double>(samples) / sample_rate;
}

double decibels_to_gain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double semitones_to_ratio(double semitones) {
    return std::exp2(semitones / 12);
}

double key_to_hertz(int key) {
    constexpr int concert_a = 69;
    return 440 * semitones_to_ratio(key - concert_a);
}

void scale(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

void mix_into(Signal& target, const Signal& source, std::size_t start, double gain) {
    // Taking the larger size keeps a longer target from being cut; new samples start at zero.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * static_cast<float>(gain);
}

void fade_in(Signal& signal, double seconds) {
    ramp_up(signal.begin(), std::min(to_samples(seconds), signal.size()));
}

void fade_out(Signal& signal, double seconds) {
    ramp_up(signal.rbegin(), std::min(to_samples(seconds), signal.size()));
}

float peak(std::span<const float> signal) {
    float highest = 0;
    for (const float sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

} // namespace ossuvel::synth
