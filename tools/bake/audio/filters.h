// What is done to a sound after it has been made.
#pragma once

#include "bake/audio/signal.h"

namespace ossuvel::synth {

enum class Pass { low, band, high };

inline constexpr double flat_resonance = 0.707;

/// A state-variable filter: it stays stable however fast its cutoff moves.
class Filter {
public:
    explicit Filter(Pass pass) : pass_(pass) {}

    void tune(double hertz, double resonance);

    double operator()(double input) {
        const double high = (input - (damping_ + rate_) * band_ - low_) * feedback_;
        const double band = rate_ * high + band_;
        const double low = rate_ * band + low_;
        band_ = rate_ * high + band;
        low_ = rate_ * band + low;
        return pass_ == Pass::low ? low : pass_ == Pass::band ? band * damping_ : high;
    }

private:
    Pass pass_;
    double rate_ = 0, damping_ = 0, feedback_ = 0;
    double band_ = 0, low_ = 0;
};

/// Moving filters are tuned again after this many samples.
inline constexpr std::size_t tuning_interval = 16;

void filter(Signal& signal, Pass pass, double hertz, double resonance = flat_resonance);
void sweep(Signal& signal, Pass pass, const Signal& hertz, double resonance);

/// Overdrives the signal: 1 warms it, 10 tears it.
void drive(Signal& signal, double amount);
/// Holds each sample, as a machine that sampled at only `hertz` would.
void crush(Signal& signal, double hertz);

/// The repeats alone, each `feedback` as loud as the last and a little duller.
Signal echoes(const Signal& dry, double delay, double feedback);
/// The reverberation alone, of a room in which a sound takes `seconds` to die.
Stereo reverberation(const Signal& dry, double seconds);

} // namespace ossuvel::synth
