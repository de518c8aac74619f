// Sampled sound, and the few sums that everything does on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ossuvel::synth {

inline constexpr int sample_rate = 44100;

using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

std::size_t to_samples(double seconds);
double to_seconds(std::size_t samples);
double decibels_to_gain(double decibels);
double semitones_to_ratio(double semitones);
/// The frequency of a key of the piano, where middle C is 60.
double key_to_hertz(int key);

void scale(Signal& signal, double gain);
/// Adds `source` from sample `start` on; `target` grows to hold it.
void mix_into(Signal& target, const Signal& source, std::size_t start = 0, double gain = 1);
void fade_in(Signal& signal, double seconds);
void fade_out(Signal& signal, double seconds);
float peak(std::span<const float> signal);

/// White noise that is the same on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    /// Uniform in -1..1.
    float next() {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<float>(static_cast<std::int32_t>(state_ >> 32)) / 2147483648.0F;
    }

private:
    std::uint64_t state_;
};

} // namespace ossuvel::synth
