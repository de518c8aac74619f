/*
 * Measures what scrSoundPlay adds to the mix by feeding a real Mixer a four-sample effect of known
 * level and reading the mixed samples back.
 */
#include "shell/sound.h"

#include <cmath>

#include "engine/mixer.h"
#include "state/settings.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

// Every effect sounds as four samples at half of full scale.
class Plateau : public SampleStream {
public:
    int samples_per_second() const override { return Mixer::samples_per_second; }
    std::span<const StereoSample> read() override {
        // The first read hands out the samples and sets the flag; later reads return an empty
        // span, the end of the stream, until rewind().
        return std::exchange(read_, true) ? std::span<const StereoSample>() : std::span(samples_);
    }
    void rewind() override { read_ = false; }

private:
    std::array<StereoSample, 4> samples_{{{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}};
    bool read_ = false;
};

TEST(SoundCall, AnEffectsGainIsAShareOfThePlayersVolumeAsTheMixHearsIt) {
    // Declared before the game, which holds a pointer to it, so that it is destroyed after the
    // game.
    Mixer mixer([](Sound) { return std::make_unique<Plateau>(); });
    TestGame game({.audio_output = &mixer});
    const struct {
        bool sound;
        double volume;
        double gain;
        int heard; // in thousandths of full scale
    } cases[] = {
        {true, 1, 1, 500}, {true, 0.5, 1, 250}, {true, 1, 0.2, 100}, {true, 0.5, 0.2, 50},
        {true, 1, 3, 500}, {true, 1, -1, 0},    {true, 1, NAN, 0},   {false, 1, 1, 0},
    };
    // Volume 0.5 and gain 0.2 give 0.5 * 0.5 * 0.2 = 0.05, or 50 thousandths. A gain of 3 sounds
    // like 1; negative and NaN gains are silent.
    for (const auto& [sound, volume, gain, heard] : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << volume << ", gain " << gain);
        settings().sound = sound;
        settings().sound_vol = volume;
        scrSoundPlay("sound_purgatory_feet"_sound, {.gain = gain, .pitch = 1});
        // Eight samples reach past the effect's four: index 2 lies inside it, index 6 after its
        // end.
        std::vector<StereoSample> out(8);
        mixer.mix(out);
        EXPECT_EQ(std::lround(out[2].left * 1000), heard);
        EXPECT_EQ(out[6].left, 0) << "the effect plays once";
    }
}

} // namespace
} // namespace ossuvel
