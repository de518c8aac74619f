#include "bake/audio/generators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio/voice.h"

namespace ossuvel::synth {
namespace {

double fraction(double value) {
    return value - std::floor(value);
}

float sine_of(double turns) {
    return std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(fraction(turns)));
}

/// Calls `wave(turns, step, i)` for each sample, `step` being the turns that one sample lasts.
Signal oscillate(const Signal& pitch, auto wave) {
    Signal signal(pitch.size());
    double turns = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double step = std::min(double{pitch[i]} / sample_rate, 0.49);
        signal[i] = static_cast<float>(wave(turns, step, i));
        turns += step;
    }
    return signal;
}

/// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
double smooth_ramp(double turns, double step) {
    const double phase = fraction(turns);
    const double after = std::max(1 - phase / step, 0.0);
    const double before = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

Signal sine(const Layer& layer, const Signal& pitch, Noise&) {
    return oscillate(pitch, [&](double turns, double step, std::size_t) {
        double sum = 0, harmonic = 1;
        for (const double strength : layer.timbre.partials) {
            if (strength != 0 && step * harmonic < 0.5) sum += strength * sine_of(turns * harmonic);
            ++harmonic;
        }
        return sum;
    });
}

Signal triangle(const Layer&, const Signal& pitch, Noise&) {
    return oscillate(pitch, [](double turns, double, std::size_t) {
        return 4 * std::abs(fraction(turns - 0.25) - 0.5) - 1;
    });
}

Signal saw(const Layer&, const Signal& pitch, Noise& noise) {
    // Saws in unison must not start in step, or every note opens with the same swoop.
    return oscillate(pitch, [start = noise.next()](double turns, double step, std::size_t) {
        return smooth_ramp(turns + start, step);
    });
}

Signal square(const Layer& layer, const Signal& pitch, Noise&) {
    const Signal width = layer.timbre.width.lines(to_seconds(pitch.size()), pitch.size());
    return oscillate(pitch, [&](double turns, double step, std::size_t i) {
        return smooth_ramp(turns, step) - smooth_ramp(turns + width[i], step);
    });
}

Signal fm(const Layer& layer, const Signal& pitch, Noise&) {
    const Signal index = layer.timbre.index.lines(to_seconds(pitch.size()), pitch.size());
    return oscillate(pitch, [&](double turns, double, std::size_t i) {
        return sine_of(turns + index[i] * sine_of(turns * layer.timbre.ratio) / (2 * std::numbers::pi));
    });
}

Signal hiss(const Layer&, const Signal& pitch, Noise& noise) {
    Signal signal(pitch.size());
    std::ranges::generate(signal, [&] { return noise.next(); });
    return signal;
}

Signal rumble(const Layer& layer, const Signal& pitch, Noise& noise) {
    Signal signal = hiss(layer, pitch, noise);
    sweep(signal, Pass::low, pitch, 1);
    return signal;
}

/// Pops at random, as many a second as the pitch says.
Signal crackle(const Layer&, const Signal& pitch, Noise& noise) {
    constexpr float pop_decay = 0.985F;
    return oscillate(pitch, [&, pop = 1.0F](double, double step, std::size_t) mutable {
        pop = std::abs(noise.next()) < step ? std::abs(noise.next()) : pop * pop_decay + 1e-9F;
        return pop * noise.next();
    });
}

/// One period of a string pulled aside near the bridge, with some scrape of the pick.
Signal plucked_shape(std::size_t period, double bright, Noise& noise) {
    constexpr double pick_place = 0.18;
    Signal shape(period);
    double smooth = 0, sum = 0;
    for (std::size_t i = 0; i < period; ++i) {
        const bool near = static_cast<double>(i) < pick_place * static_cast<double>(period);
        smooth += (0.02 + 0.8 * bright * bright) * ((near ? 1 : 0) + 0.4 * bright * noise.next() - smooth);
        sum += shape[i] = static_cast<float>(smooth);
    }
    for (float& sample : shape) sample -= static_cast<float>(sum / static_cast<double>(period));
    return shape;
}

/// The value between two samples, on the cubic through the four nearest. A straight line would dull a string.
double between(const Signal& signal, double at) {
    if (at < 1) return signal.front();
    const float* near = &signal[static_cast<std::size_t>(at)];
    const double t = fraction(at);
    return t * (t - 1) * (near[2] * (t + 1) - near[-1] * (t - 2)) / 6 +
           (t + 1) * (t - 2) * (near[0] * (t - 1) - near[1] * t) / 2;
}

/// A string: each period is the one before it, slightly smoothed.
Signal pluck(const Layer& layer, const Signal& pitch, Noise& noise) {
    constexpr double shortest = 5, longest = 4000, low_string = 250;
    const auto period = [&](std::size_t i) {
        return std::clamp(sample_rate / double{pitch[i]}, shortest, longest);
    };
    // A high string is smoothed more often in a second, so less each time.
    const double smoothing = (0.25 - 0.23 * layer.timbre.bright) * std::min(period(0) / low_string, 1.0);
    Signal string = plucked_shape(static_cast<std::size_t>(period(0)), layer.timbre.bright, noise);
    for (std::size_t i = string.size(); i < pitch.size(); ++i) {
        const double at = static_cast<double>(i) - period(i);
        const double around = between(string, at - 1) + between(string, at + 1);
        string.push_back(static_cast<float>((1 - 2 * smoothing) * between(string, at) + smoothing * around));
    }
    string.resize(pitch.size());
    return string;
}

Signal voice(const Layer& layer, const Signal& pitch, Noise& noise) {
    return speak(saw(layer, pitch, noise), layer.timbre, noise);
}

constexpr std::pair<std::string_view, Generator> generators[] = {
    {"sine", sine},  {"triangle", triangle}, {"saw", saw},         {"square", square}, {"fm", fm},
    {"noise", hiss}, {"rumble", rumble},     {"crackle", crackle}, {"pluck", pluck},   {"voice", voice},
};

} // namespace

Generator find_generator(std::string_view name) {
    for (const auto& [known, generator] : generators) {
        if (known == name) return generator;
    }
    return nullptr;
}

} // namespace ossuvel::synth
