/*
 * Drives a Mixer with tiny sounds held in memory and compares the left channel it mixes with
 * numbers worked out by hand. The mixer gets its streams from open_test_sound, and heard() pulls
 * samples out of it, so time passes here just by the number of samples asked for.
 */
#include "engine/mixer.h"

#include <gtest/gtest.h>

namespace ossuvel {
namespace {

constexpr int rate = Mixer::samples_per_second;
const Sound rising = Sound::named("rising"); // 0.1, 0.2, 0.3, 0.4
const Sound steady = Sound::named("steady"); // 0.5

// Hands its samples out one at a time, so that every sample is at the edge of a read.
class ListStream : public SampleStream {
public:
    explicit ListStream(std::initializer_list<float> values) {
        for (const float value : values) samples_.push_back({value, -value});
    }
    int samples_per_second() const override { return rate; }
    std::span<const StereoSample> read() override {
        // An empty span marks the end of the sound.
        return next_ < samples_.size() ? std::span(samples_).subspan(next_++, 1) : std::span<StereoSample>();
    }
    void rewind() override { next_ = 0; }

private:
    std::vector<StereoSample> samples_;
    std::size_t next_ = 0;
};

std::unique_ptr<SampleStream> open_test_sound(Sound sound) {
    if (sound == rising) return std::make_unique<ListStream>(ListStream{0.1F, 0.2F, 0.3F, 0.4F});
    return sound == steady ? std::make_unique<ListStream>(ListStream{0.5F}) : nullptr;
}

// The left channel, in thousandths.
std::vector<int> heard(Mixer& mixer, int count) {
    std::vector<StereoSample> out(count);
    mixer.mix(out);
    std::vector<int> left;
    for (const StereoSample& sample : out) {
        EXPECT_EQ(sample.right, -sample.left);
        left.push_back(static_cast<int>(std::lround(sample.left * 1000)));
    }
    return left;
}

TEST(Mixer, PlaysAtTheGivenGainAndPitchOnceOrWithoutASeam) {
    // At half pitch the mixer fills in between samples, 150 halfway from 100 to 200. At double
    // pitch it skips every second one.
    const std::pair<Playback, std::vector<int>> cases[] = {
        {{}, {100, 200, 300, 400, 0, 0}},
        {{.gain = 0.5}, {50, 100, 150, 200, 0, 0}},
        {{.pitch = 2}, {100, 300, 0, 0, 0, 0}},
        {{.pitch = 0.5}, {100, 150, 200, 250, 300, 350}},
        {{.loop = true}, {100, 200, 300, 400, 100, 200}},
    };
    for (const auto& [playback, expected] : cases) {
        Mixer mixer(open_test_sound);
        mixer.play(Sound::named("unreadable"), {});
        mixer.play(rising, playback);
        EXPECT_EQ(heard(mixer, 6), expected);
    }
}

TEST(Mixer, AFadeTakesItsTimeAndHoldsForLaterVoices) {
    Mixer mixer(open_test_sound);
    mixer.play(steady, {.loop = true});
    mixer.fade(steady, 0.2, 1);
    // Halfway from level 1 to 0.2 is 0.6, and 0.5 * 0.6 is heard as 300.
    EXPECT_EQ(heard(mixer, rate / 2).back(), 300);
    EXPECT_EQ(heard(mixer, rate / 2).back(), 100);
    mixer.play(steady, {.loop = true});
    // Two voices now, at 0.5 * 0.2 each.
    EXPECT_EQ(heard(mixer, 10).back(), 200);
    mixer.fade(steady, 0, 0);
    EXPECT_EQ(heard(mixer, 1).back(), 0);
}

TEST(Mixer, StoppingSilencesOneSoundWithoutAClick) {
    Mixer mixer(open_test_sound);
    mixer.play(steady, {.loop = true});
    mixer.play(rising, {.loop = true});
    mixer.stop(steady);
    // The stopped sound is still there in the second sample, 500 + 200, because it dies away over
    // a short time. 400 samples are whole rounds of the four, so the next read starts at 100.
    EXPECT_NEAR(heard(mixer, 400)[1], 700, 5);
    EXPECT_EQ(heard(mixer, 2), (std::vector{100, 200}));
}

TEST(Mixer, AFloodOfEffectsNeitherOverflowsNorCutsTheMusicOff) {
    Mixer mixer(open_test_sound);
    mixer.play(steady, {.loop = true});
    for (int effect = 0; effect < 500; ++effect) mixer.play(rising, {});
    const std::vector<int> left = heard(mixer, 6);
    // The sum is held at full scale. By the sixth sample the four-sample effects are over and the
    // music is left.
    EXPECT_EQ(left.front(), 1000);
    EXPECT_EQ(left.back(), 500);
}

} // namespace
} // namespace ossuvel
