// Checks the effects and tracks that the build has baked, as the game will read them.
#include <gtest/gtest.h>

#include <numeric>

#include "bake/audio/loudness.h"
#include "bake/audio_files.h"
#include "platform/folders.h"

namespace ossuvel::synth {
namespace {

void expect_clean(const Signal& signal) {
    constexpr double silence = 0.002, full_scale = 0.999, largest_offset = 0.01;
    EXPECT_GT(loudest_stretch(signal, 0.15), silence) << "it is silent";
    EXPECT_LT(peak(signal), full_scale) << "it clips";
    const double sum = std::accumulate(signal.begin(), signal.end(), 0.0);
    EXPECT_LT(std::abs(sum) / static_cast<double>(signal.size()), largest_offset) << "it is off centre";
}

/// The largest step between neighbouring samples.
float steepest(std::span<const float> signal) {
    Signal steps(signal.size());
    std::adjacent_difference(signal.begin(), signal.end(), steps.begin());
    return peak(std::span(steps).subspan(1));
}

TEST(Content, NoEffectIsSilentOrClips) {
    const auto files = bake::files_below(find_data_folder() / "sounds", ".wav");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.stem().string());
        expect_clean(decode_wav(file));
    }
}

TEST(Content, EveryTrackIsCleanLongEquallyLoudAndSeamless) {
    const auto files = bake::files_below(find_data_folder() / "music", ".ogg");
    ASSERT_FALSE(files.empty());
    const std::size_t moment = to_samples(0.01);
    for (const auto& file : files) {
        SCOPED_TRACE(file.stem().string());
        const Stereo track = decode_ogg(file);
        ASSERT_GE(to_seconds(track[0].size()), 45);
        EXPECT_NEAR(20 * std::log10(loudness(track)), -14.5, 1);
        for (const std::span<const float> channel : track) {
            const float around = std::max(steepest(channel.first(moment)), steepest(channel.last(moment)));
            EXPECT_LE(std::abs(channel.front() - channel.back()), around) << "it clicks when it loops";
        }
        std::ranges::for_each(track, expect_clean);
    }
}

} // namespace
} // namespace ossuvel::synth
