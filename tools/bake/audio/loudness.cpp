/*
 * Measures how strong a signal is by its root mean square, and holds a loop under a ceiling. The
 * weighted measures filter a copy first, then take either the strongest window or the average of
 * the blocks that are not rests. The limiter works out one gain per sample, eases the gains both
 * ways and only then touches the sound.
 */
#include "bake/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/audio/filters.h"

namespace ossuvel::synth {
namespace {

Signal as_heard(Signal signal) {
    constexpr double bass_hertz = 42, treble_hertz = 1500, treble_lift = 0.58;
    filter(signal, Pass::high, bass_hertz, 0.5);
    Filter treble(Pass::low);
    treble.tune(2 * treble_hertz, 0.4);
    // What the low-pass leaves out is the treble, so adding 0.58 of it lifts the highs and leaves
    // the bass as it was.
    for (float& sample : signal) sample += static_cast<float>(treble_lift * (sample - treble(sample)));
    return signal;
}

double square(double value) {
    return value * value;
}

/// Lets the gain rise by at most `step` a sample. It goes round twice, so that the start knows of the end.
void ease(auto begin, auto end, float step) {
    // A drop is taken at once and only a rise is slowed: with a step of 0.25, gains of 1, 0.5, 1,
    // 1 become 1, 0.5, 0.75, 1.
    float gain = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (auto at = begin; at != end; ++at) *at = gain = std::min(*at, gain + step);
    }
}

} // namespace

double strongest_stretch(const Signal& signal, double seconds) {
    const std::size_t window = std::max<std::size_t>(to_samples(seconds), 1);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += square(signal[i]) - (i < window ? 0 : square(signal[i - window]));
        most = std::max(most, energy);
    }
    // Divides by the full window even when the signal is shorter, so a very short sound measures
    // weaker.
    return std::sqrt(most / static_cast<double>(window));
}

double loudest_stretch(const Signal& signal, double seconds) {
    return strongest_stretch(as_heard(signal), seconds);
}

double loudness(const Signal& signal) {
    constexpr double block_seconds = 0.4, rest_power = 0.03;
    const Signal heard = as_heard(signal);
    const std::size_t block = to_samples(block_seconds);
    std::vector<double> powers(heard.size() / block + 1);
    for (std::size_t i = 0; i < heard.size(); ++i) powers[i / block] += square(heard[i]);
    const double rest = rest_power * std::ranges::max(powers);
    // The strongest block stays, so the count below cannot be zero.
    std::erase_if(powers, [rest](double power) { return power < rest; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) /
                     static_cast<double>(powers.size() * block));
}

double loudness(const Stereo& stereo) {
    return std::sqrt((square(loudness(stereo[0])) + square(loudness(stereo[1]))) / 2);
}

void limit_loop(Stereo& loop, double ceiling) {
    constexpr float attack_seconds = 0.008F, release_seconds = 0.2F;
    Signal gains(loop[0].size());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        const double height = std::max(std::abs(loop[0][i]), std::abs(loop[1][i]));
        gains[i] = static_cast<float>(ceiling / std::max(height, ceiling));
    }
    ease(gains.begin(), gains.end(), 1 / (release_seconds * sample_rate));
    // Run backwards, the limit on rises becomes one on falls, so the gain sinks before the peak
    // arrives.
    ease(gains.rbegin(), gains.rend(), 1 / (attack_seconds * sample_rate));
    for (Signal& channel : loop) std::ranges::transform(channel, gains, channel.begin(), std::multiplies{});
}

} // namespace ossuvel::synth
