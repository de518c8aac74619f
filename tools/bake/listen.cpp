/*
 * Measures baked sounds and shows the results as a table and as a picture. `hear_baked` decodes
 * the matching effects and tracks and lets `hear` fill in the figures of each; `hearing_table` and
 * `hearing_sheet` then print those figures, and the sheet draws the samples as well. `spectrum`
 * serves both sides: `treble_share` adds up its bins for a percentage, and `draw_spectrogram`
 * colours them. An effect is held as a first channel with an empty second one, which the
 * measurements leave out.
 */
#include "bake/listen.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <complex>
#include <numbers>
#include <numeric>

#include "bake/audio/decoding.h"
#include "bake/audio/loudness.h"
#include "bake/sprites/lettering.h"
#include "bake/sprites/paint.h"
#include "bake/sprites/render.h"
#include "bake/support/files.h"
#include "bake/support/parallel.h"

namespace ossuvel::bake {
namespace {

using synth::sample_rate;
using synth::Signal;
using synth::Stereo;

// Must stay a power of two, since `spectrum` halves and doubles its way through it.
constexpr std::size_t window = 512; // samples of one column of a spectrogram
// `top_hertz` has to stay within half the sample rate, or `draw_spectrogram` would read past the
// end of the strengths.
constexpr double treble_hertz = 6000, top_hertz = 16000;

// The floor turns silence into -180 decibels instead of minus infinity, which would spoil later
// sums and differences.
double decibels(double gain) {
    return 20 * std::log10(std::max(gain, 1e-9));
}

// The spans point into `sound`, which has to outlive them.
std::vector<std::span<const float>> channels_of(const Stereo& sound) {
    std::vector<std::span<const float>> channels;
    for (const Signal& channel : sound)
        if (!channel.empty()) channels.emplace_back(channel);
    return channels;
}

// The largest step between neighbouring samples, and 0 when there are fewer than two.
float steepest(std::span<const float> signal) {
    float most = 0;
    for (std::size_t i = 1; i < signal.size(); ++i)
        most = std::max(most, std::abs(signal[i] - signal[i - 1]));
    return most;
}

double root_mean_square(std::span<const float> signal) {
    const double sum = std::accumulate(signal.begin(), signal.end(), 0.0, [](double sum, float sample) {
        return sum + static_cast<double>(sample) * sample;
    });
    return signal.empty() ? 0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

/// The strength of each frequency, in full-scale decibels, in the window of `signal` that starts at `start`.
std::vector<double> spectrum(std::span<const float> signal, std::size_t start) {
    // Bins start at zero, so a window that reaches past the end of the signal is filled up with
    // silence.
    std::vector<std::complex<double>> bins(window);
    for (std::size_t i = 0; i < window && start + i < signal.size(); ++i) {
        // The Hann curve fades both ends of the window, because a tone cut off sharply there would
        // spread over many bins.
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / window);
        bins[i] = hann * signal[start + i];
    }
    // In place, radix 2.
    for (std::size_t i = 1, j = 0; i < window; ++i) {
        // `j` counts along with `i` but with its bits reversed, the carry running from the highest
        // bit down: for a window of 8 it would go 0, 4, 2, 6, 1, 5, 3, 7. The passes below need
        // this order, and `i < j` swaps each pair once instead of twice.
        std::size_t bit = window >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one, until a single
    // transform covers the window. `w` holds `turn` to the power `k`.
    for (std::size_t length = 2; length <= window; length <<= 1) {
        const std::complex<double> turn =
            std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < window; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                // Both values are read before either bin is overwritten, as the results go back
                // into the same two places.
                const std::complex<double> even = bins[i + k], odd = bins[i + k + length / 2] * w;
                bins[i + k] = even + odd;
                bins[i + k + length / 2] = even - odd;
            }
        }
    }
    // The upper half mirrors the lower for real samples, so it is dropped. A full-scale sine
    // centred on a bin reaches window / 4 there, half of it lost to the mirror and half of the
    // rest to the Hann curve; the factor 4 / window brings it back to 1, or 0 decibels.
    std::vector<double> strengths(window / 2);
    for (std::size_t i = 0; i < strengths.size(); ++i)
        strengths[i] = decibels(std::abs(bins[i]) * 4 / window);
    return strengths;
}

double hertz_of_bin(std::size_t bin) {
    return static_cast<double>(bin) * sample_rate / window;
}

/// The share of the energy above the treble, from at most a few thousand windows spread over the sound.
double treble_share(std::span<const float> signal) {
    constexpr std::size_t most_windows = 2000;
    // Windows overlap by half up to 512000 samples. Beyond that the hop grows and the work does
    // not: 2000000 samples give a hop of 1000, which leaves gaps between the windows.
    const std::size_t hop = std::max(window / 2, signal.size() / most_windows);
    double treble = 0, all = 0;
    for (std::size_t start = 0; start < signal.size(); start += hop) {
        const std::vector<double> strengths = spectrum(signal, start);
        // Bin 0 holds the constant part, which `hear` reports on its own as the offset.
        for (std::size_t bin = 1; bin < strengths.size(); ++bin) {
            // Dividing by 10 rather than 20 gives the square of the gain, which is the energy.
            const double energy = std::pow(10, strengths[bin] / 10);
            all += energy;
            if (hertz_of_bin(bin) > treble_hertz) treble += energy;
        }
    }
    return all > 0 ? 100 * treble / all : 0;
}

bool matches(const std::string& name, const std::vector<std::string>& patterns) {
    return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
               return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
           });
}

// Black through purple and red to yellow, from -100 to -20 decibels.
Colour heat(double strength) {
    constexpr std::array<Rgb, 5> stops{
        {{0, 0, 0}, {60, 15, 110}, {180, 40, 90}, {245, 130, 40}, {252, 240, 150}}};
    // Places the strength on a scale from 0 to 4 across the five stops: -70 decibels gives 30 / 80
    // * 4 = 1.5, halfway between the second and the third.
    const double place = std::clamp((strength + 100) / 80, 0.0, 1.0) * (stops.size() - 1);
    // At the very top `place` is 4; holding `below` at 3 keeps `below + 1` inside the array, and
    // `share` becomes 1.
    const auto below = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    const double share = place - static_cast<double>(below);
    Rgb rgb;
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint8_t>(std::lerp(stops[below][i], stops[below + 1][i], share));
    return Colour::from_rgb(rgb);
}

constexpr int cell_width = 300, wave_height = 40, spectrum_height = 64, label_height = 18, gap = 6;

void write(Picture& sheet, std::string_view text, LetterSize size, const Colour& colour, int left, int top) {
    paint_over(sheet, flat(lettering(text, size), colour), left, top);
}

void draw_wave(Picture& sheet, std::span<const float> signal, int left, int top) {
    const Colour line = Colour::from_rgb({110, 170, 240}), middle = Colour::from_rgb({60, 60, 80});
    for (int x = 0; x < cell_width; ++x) {
        sheet.at(left + x, top + wave_height / 2) = middle;
        // Multiplying before dividing makes each column start where the last one ended, with no
        // sample lost. A signal with fewer samples than columns gives empty ranges, so the loop
        // below looks at one sample at least.
        const std::size_t from = signal.size() * x / cell_width, to = signal.size() * (x + 1) / cell_width;
        // Starting from zero ties each bar to the middle line, even where the samples lie on one
        // side of it.
        float low = 0, high = 0;
        for (std::size_t i = from; i < std::max(to, from + 1) && i < signal.size(); ++i) {
            low = std::min(low, signal[i]);
            high = std::max(high, signal[i]);
        }
        // Rows count downwards: 1 lands on row 0, 0 on row 20 and -1 on row 39. That is why the
        // bar runs from `high` to `low`.
        const auto row = [](float sample) {
            return static_cast<int>(
                std::lround((1 - std::clamp(sample, -1.0F, 1.0F)) * (wave_height - 1) / 2));
        };
        for (int y = row(high); y <= row(low); ++y) sheet.at(left + x, top + y) = line;
    }
}

void draw_spectrogram(Picture& sheet, std::span<const float> signal, int left, int top) {
    const std::size_t top_bin = static_cast<std::size_t>(top_hertz / hertz_of_bin(1));
    for (int x = 0; x < cell_width; ++x) {
        // One window stands for the whole column, centred on its samples, or pushed to the start
        // of the signal when half a window does not fit before the centre.
        const std::size_t middle = signal.size() * (2 * x + 1) / (2 * cell_width);
        const std::vector<double> strengths = spectrum(signal, middle > window / 2 ? middle - window / 2 : 0);
        for (int y = 0; y < spectrum_height; ++y) {
            // Row 0 is at the top and takes the highest bins. Where a row's range is empty it
            // still shows one bin.
            const std::size_t from = top_bin * (spectrum_height - 1 - y) / spectrum_height;
            const std::size_t to = top_bin * (spectrum_height - y) / spectrum_height;
            // Lies below the -180 that `decibels` can return, so the first bin replaces it.
            double strongest = -200;
            for (std::size_t bin = from; bin < std::max(to, from + 1); ++bin)
                strongest = std::max(strongest, strengths[bin]);
            sheet.at(left + x, top + y) = heat(strongest);
        }
    }
}

std::string numbers_of(const Hearing& h) {
    const std::string edges =
        h.loops ? fmt::format("seam {:.1f}", h.seam) : fmt::format("edges {:.0f} {:.0f}", h.first, h.last);
    return fmt::format("{:.2f}s peak {:.1f} loud {:.1f} dc {:.1f} {} tail {:.0f} treble {:.0f}%", h.seconds,
                       h.peak, h.loudness, h.offset, edges, h.tail, h.treble);
}

} // namespace

// Peak, offset, edges, tail and seam keep the worst value of the channels, while the length, the
// treble and the loudness of an effect come from the first channel alone.
Hearing hear(std::string name, const Stereo& sound, bool loops) {
    const std::vector<std::span<const float>> channels = channels_of(sound);
    Hearing h{.name = std::move(name), .loops = loops};
    // A sound without samples keeps its name and zeros for the figures; going on would read its
    // missing first and last samples.
    if (channels.empty() || channels[0].empty()) return h;
    const std::span<const float> first = channels[0];
    h.seconds = synth::to_seconds(first.size());
    // Clipped for sounds under 20 milliseconds, because `last(moment)` below may not ask for more
    // than a channel holds. The other channels must be no shorter than the first.
    const std::size_t moment = std::min(synth::to_samples(0.02), first.size());
    double top = 0, loudest_moment = 0, tail = 0;
    for (const std::span<const float> channel : channels) {
        top = std::max<double>(top, synth::peak(channel));
        const double mean = std::accumulate(channel.begin(), channel.end(), 0.0) / channel.size();
        // Compares sizes but stores the signed mean, so the table shows to which side the wave is
        // shifted.
        if (std::abs(mean * 1000) > std::abs(h.offset)) h.offset = mean * 1000;
        h.first = std::max<double>(h.first, std::abs(channel.front()) * 1000);
        h.last = std::max<double>(h.last, std::abs(channel.back()) * 1000);
        const Signal copy(channel.begin(), channel.end());
        loudest_moment = std::max(loudest_moment, synth::strongest_stretch(copy, 0.02));
        tail = std::max(tail, root_mean_square(channel.last(moment)));
        const std::size_t near = std::min(synth::to_samples(0.01), channel.size());
        const float around = std::max(steepest(channel.first(near)), steepest(channel.last(near)));
        // The jump from the last sample back to the first, against the steepest step within 10
        // milliseconds of either end. From 0.3 to 0.1 with a steepest step of 0.05 gives 4. The
        // small floor avoids dividing by zero where the edges are flat.
        h.seam =
            std::max<double>(h.seam, std::abs(channel.front() - channel.back()) / std::max(around, 1e-6F));
    }
    h.peak = decibels(top);
    h.loudness = loops ? decibels(synth::loudness(sound))
                       : decibels(synth::loudest_stretch(Signal(first.begin(), first.end()), 0.15));
    // Subtracting decibels divides the gains: an end at 0.001 after a loudest moment of 0.1 gives
    // -60 + 20 = -40.
    h.tail = decibels(tail) - decibels(loudest_moment);
    h.treble = treble_share(first);
    return h;
}

std::vector<HeardSound> hear_baked(const std::filesystem::path& data,
                                   const std::vector<std::string>& patterns) {
    // The first pass fills in just the name, whether the sound loops, and the samples; the
    // measurements follow once the list has its final size.
    std::vector<HeardSound> sounds;
    for (const auto& file : files_below(data / "sounds", ".wav"))
        if (matches(file.stem().string(), patterns))
            sounds.push_back({{file.stem().string()}, {synth::decode_wav(file), {}}});
    for (const auto& file : files_below(data / "music", ".ogg"))
        if (matches(file.stem().string(), patterns))
            sounds.push_back({{file.stem().string(), true}, synth::decode_ogg(file)});
    if (sounds.empty())
        throw std::runtime_error(fmt::format("no baked sound below {} matches", data.string()));
    // Each task replaces the hearing of its own element, so the tasks need no lock. The name and
    // the loop flag are read from the old hearing before the new one takes its place.
    parallel_for(sounds.size(), [&](std::size_t i) {
        sounds[i].hearing = hear(sounds[i].hearing.name, sounds[i].sound, sounds[i].hearing.loops);
    });
    return sounds;
}

std::string hearing_table(const std::vector<HeardSound>& sounds) {
    // The widths here must agree with those of the rows below, or the heading no longer stands
    // over its columns. Both forms of `edges` fill the same three columns, first, last and seam.
    std::string table =
        fmt::format("{:<32} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>5} {:>5} {:>6}\n", "name", "secs", "peak",
                    "loud", "dc‰", "first‰", "last‰", "seam", "tail", "treble");
    for (const auto& [h, sound] : sounds) {
        // The edges of a track are the middle of its music, and an effect has no seam.
        const std::string edges = h.loops ? fmt::format("{:>6} {:>6} {:>5.1f}", "", "", h.seam)
                                          : fmt::format("{:>6.1f} {:>6.1f} {:>5}", h.first, h.last, "");
        table += fmt::format("{:<32} {:>6.2f} {:>6.1f} {:>6.1f} {:>6.2f} {} {:>5.0f} {:>5.0f}%\n", h.name,
                             h.seconds, h.peak, h.loudness, h.offset, edges, h.tail, h.treble);
    }
    return table;
}

std::string hearing_sheet(const std::vector<HeardSound>& sounds) {
    constexpr int columns = 4, cell_height = label_height + wave_height + spectrum_height;
    const Colour name_colour = Colour::from_rgb({230, 230, 240}),
                 number_colour = Colour::from_rgb({154, 166, 192});
    // Rounds up, so that 5 sounds get 2 rows.
    const int rows = static_cast<int>((sounds.size() + columns - 1) / columns);
    const Area page{0, 0, gap + columns * (cell_width + gap), gap + rows * (cell_height + gap)};
    Picture sheet(page);
    page.each([&](int x, int y) { sheet.at(x, y) = Colour::from_rgb({24, 22, 36}); });
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto& [h, sound] = sounds[i];
        const int left = gap + static_cast<int>(i % columns) * (cell_width + gap);
        const int top = gap + static_cast<int>(i / columns) * (cell_height + gap);
        write(sheet, h.name, LetterSize::small, name_colour, left, top);
        write(sheet, numbers_of(h), LetterSize::small, number_colour, left, top + 8);
        // Both drawings show the first channel only; for a track the second is measured but not
        // drawn.
        draw_wave(sheet, sound[0], left, top + label_height);
        draw_spectrogram(sheet, sound[0], left, top + label_height + wave_height);
    }
    return encode_png(sheet, page, 2);
}

} // namespace ossuvel::bake
