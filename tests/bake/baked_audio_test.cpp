// Checks the effects and tracks that the build has baked, as the game will read them.
#include <gtest/gtest.h>

#include <numeric>

#include "bake/audio/decoding.h"
#include "bake/audio/loudness.h"
#include "platform/folders.h"

namespace ossuvel::synth {
namespace {

/// One baked sound, as the game reads it. A track plays round and round; an effect once.
struct Baked {
    std::string name;
    Stereo channels; // an effect has only the first
    bool loops;
};

std::vector<Baked> every_baked_sound() {
    std::vector<Baked> sounds;
    for (const auto& file : bake::files_below(find_data_folder() / "sounds", ".wav"))
        sounds.push_back({file.stem().string(), {decode_wav(file), {}}, false});
    for (const auto& file : bake::files_below(find_data_folder() / "music", ".ogg"))
        sounds.push_back({file.stem().string(), decode_ogg(file), true});
    return sounds;
}

/// The largest step between neighbouring samples.
float steepest(std::span<const float> signal) {
    Signal steps(signal.size());
    std::adjacent_difference(signal.begin(), signal.end(), steps.begin());
    return peak(std::span(steps).subspan(1));
}

void expect_clean(const Signal& signal) {
    // Fainter than this, an effect is lost under the music.
    constexpr double faint = 0.008, full_scale = 0.999, largest_offset = 0.01;
    EXPECT_GT(loudest_stretch(signal, 0.15), faint) << "it can hardly be heard";
    EXPECT_LT(peak(signal), full_scale) << "it clips";
    const double sum = std::accumulate(signal.begin(), signal.end(), 0.0);
    EXPECT_LT(std::abs(sum) / static_cast<double>(signal.size()), largest_offset) << "it is off centre";
}

// A sound that begins or ends away from the middle clicks, and a track clicks where it comes round
// unless its end leads into its start as smoothly as its music moves elsewhere.
void expect_smooth_edges(std::span<const float> signal, bool loops) {
    constexpr double quiet_edge = 0.01;
    if (!loops) {
        EXPECT_LE(std::abs(signal.front()), quiet_edge) << "it clicks as it starts";
        EXPECT_LE(std::abs(signal.back()), quiet_edge) << "it clicks as it stops";
        return;
    }
    const std::size_t moment = to_samples(0.01);
    const float around = std::max(steepest(signal.first(moment)), steepest(signal.last(moment)));
    EXPECT_LE(std::abs(signal.front() - signal.back()), around) << "it clicks when it loops";
}

TEST(Content, EverySoundIsAudibleCentredAndUnclippedAndNoneClicks) {
    const std::vector<Baked> sounds = every_baked_sound();
    ASSERT_GT(std::ranges::count(sounds, false, &Baked::loops), 100);
    ASSERT_GT(std::ranges::count(sounds, true, &Baked::loops), 10);
    for (const auto& [name, channels, loops] : sounds) {
        SCOPED_TRACE(name);
        for (const Signal& channel : channels) {
            if (channel.empty()) continue;
            expect_clean(channel);
            expect_smooth_edges(channel, loops);
        }
        if (!loops) continue;
        EXPECT_GE(to_seconds(channels[0].size()), 45) << "it comes round too soon";
        EXPECT_NEAR(20 * std::log10(loudness(channels)), -14.5, 1) << "it is not as loud as the others";
    }
}

} // namespace
} // namespace ossuvel::synth
