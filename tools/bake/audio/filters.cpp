/*
 * Shapes signals after they are generated: filters, distortion and sample-holding work in place,
 * while echoes and reverberation return a longer signal that has room for the tail. The last two
 * feed delayed sound back into itself, so their gains must stay below 1 to die away.
 */
#include "bake/audio/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ossuvel::synth {
namespace {

// A thousandth of the amplitude, or 60 dB down, is where a tail counts as over.
constexpr double inaudible = 0.001;
/// Added inside feedback loops, which would otherwise decay into slow denormal numbers.
constexpr float floor_offset = 1e-15F;

// A ring whose current slot holds the oldest sample and is the next to be overwritten, so `oldest`
// must be read before `push`. The delay equals the size, which must not be 0.
class DelayLine {
public:
    DelayLine(std::size_t samples) : buffer_(samples) {}

    std::size_t size() const { return buffer_.size(); }
    float oldest() const { return buffer_[at_]; }
    void push(float sample) {
        buffer_[at_] = sample;
        if (++at_ == buffer_.size()) at_ = 0;
    }

private:
    Signal buffer_;
    std::size_t at_ = 0;
};

/// Smears each sample in time without colouring the sound.
void diffuse(Signal& signal, DelayLine line) {
    // The same amount is fed back and taken off with the opposite sign, which is what keeps all
    // frequencies equally loud. The two must change together.
    constexpr float amount = 0.62F;
    for (float& sample : signal) {
        const float fed = sample + amount * line.oldest() + floor_offset;
        sample = line.oldest() - amount * fed;
        line.push(fed);
    }
}

/// One way across a room: the sound comes back late, weaker and duller.
class Reflection {
public:
    // `kept_` is the loss of one trip, set so that the trips made in `room_seconds` multiply to
    // `inaudible`: a trip of 0.05 s in a room of 2 s keeps about 0.84, and 40 of them leave 0.001.
    Reflection(std::size_t samples, double room_seconds)
        : line_(samples),
          kept_(static_cast<float>(std::pow(inaudible, to_seconds(samples) / room_seconds))) {}

    // Call once per sample, before `send`, which passes on the `heard_` value left here.
    float receive() {
        constexpr float brightness = 0.55F;
        heard_ += brightness * (line_.oldest() * kept_ - heard_);
        return heard_;
    }
    void send(float shared) { line_.push(heard_ + shared + floor_offset); }

private:
    DelayLine line_;
    float kept_;
    float heard_ = 0;
};

} // namespace

void Filter::tune(double hertz, double resonance) {
    // The tangent shoots up towards half the sample rate, so the ratio is held to 0.45.
    rate_ = std::tan(std::numbers::pi * std::clamp(hertz / sample_rate, 0.0002, 0.45));
    damping_ = 1 / resonance;
    feedback_ = 1 / (1 + rate_ * (rate_ + damping_));
}

void filter(Signal& signal, Pass pass, double hertz, double resonance) {
    Filter fixed(pass);
    fixed.tune(hertz, resonance);
    for (float& sample : signal) sample = static_cast<float>(fixed(sample + floor_offset));
}

void sweep(Signal& signal, Pass pass, const Signal& hertz, double resonance) {
    Filter moving(pass);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Tuning takes a tangent, so it is done at intervals. Sample 0 is one of them, so the
        // filter is tuned before its first use.
        if (i % tuning_interval == 0) moving.tune(hertz[i], resonance);
        signal[i] = static_cast<float>(moving(signal[i] + floor_offset));
    }
}

void drive(Signal& signal, double amount) {
    const float highest = peak(signal);
    // Silence would divide by zero below. Otherwise the peak is scaled to `amount` first, so quiet
    // and loud input distort alike: an amount of 2 peaks at about 0.96.
    if (highest == 0) return;
    for (float& sample : signal) sample = std::tanh(sample * static_cast<float>(amount) / highest);
}

void crush(Signal& signal, double hertz) {
    const std::size_t hold = std::max<std::size_t>(to_samples(1 / hertz), 1);
    // With a hold of 4, samples 4 to 7 all take sample 4, which is unchanged by its own turn.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = signal[i - i % hold];
}

Signal echoes(const Signal& dry, double delay, double feedback) {
    constexpr double dullness_hertz = 4500;
    const std::size_t gap = std::max<std::size_t>(to_samples(delay), 1);
    // The repeats needed to fade out: at a feedback of 0.5 that is 9.97, so 10. Feedback must lie
    // between 0 and 1, both excluded.
    const auto repeats = static_cast<std::size_t>(std::ceil(std::log(inaudible) / std::log(feedback)));
    Signal wet(dry.size() + gap * repeats);
    mix_into(wet, dry, gap, feedback);
    Filter duller(Pass::low);
    duller.tune(dullness_hertz, flat_resonance);
    for (std::size_t i = gap; i < wet.size(); ++i) {
        // `wet[i - gap]` has already been through the filter, so each repeat is duller than the
        // last.
        wet[i] = static_cast<float>(duller(wet[i] + feedback * wet[i - gap] + floor_offset));
    }
    return wet;
}

Stereo reverberation(const Signal& dry, double seconds) {
    constexpr std::array<std::size_t, 4> diffusers{142, 379, 107, 277};
    // These are all primes, so the ways' echoes seldom fall together into an audible pitch.
    constexpr std::array<std::size_t, 8> distances{1123, 1361, 1597, 1867, 2129, 2411, 2719, 3061};
    constexpr double lowest_hertz = 180;

    Signal input = dry;
    // The added silence gives the tail time to ring out.
    input.resize(dry.size() + to_samples(seconds));
    filter(input, Pass::high, lowest_hertz);
    for (const std::size_t samples : diffusers) diffuse(input, samples);

    std::vector<Reflection> reflections;
    for (const std::size_t samples : distances) reflections.emplace_back(samples, seconds);
    Stereo wet{Signal(input.size()), Signal(input.size())};
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Every way is received before any is sent to, since `shared` needs them all. Even ways
        // are heard on the left and odd ones on the right.
        for (std::size_t way = 0; way < distances.size(); ++way)
            wet[way % 2][i] += reflections[way].receive();
        // Taking twice the mean from every way mixes them all without gaining or losing energy.
        const float shared = input[i] / 3 - 2 * (wet[0][i] + wet[1][i]) / distances.size();
        for (Reflection& reflection : reflections) reflection.send(shared);
    }
    return wet;
}

} // namespace ossuvel::synth
