#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace ossuvel {

struct StereoSample {
    float left = 0;
    float right = 0;
};

// One reading of a sound, from its beginning.
class SampleStream {
public:
    virtual ~SampleStream() = default;
    virtual int samples_per_second() const = 0;
    // The next few samples, good until the next call. Empty at the end.
    virtual std::span<const StereoSample> read() = 0;
    virtual void rewind() = 0;
};

// Adds the playing sounds up into one signal. It knows neither files nor devices nor threads. Gains and
// levels are held between 0 and 1.
class Mixer : public AudioOutput {
public:
    static constexpr int samples_per_second = 44100;
    static constexpr std::size_t max_voices = 48;
    // Gives null for a sound that cannot be read, which is then not heard.
    using Opener = std::function<std::unique_ptr<SampleStream>(Sound)>;

    explicit Mixer(Opener open) : open_(std::move(open)) {}

    void play(Sound sound, Playback playback) override;
    void stop(Sound sound) override;
    void fade(Sound sound, double level, double seconds) override;

    // Fills `out` with the next samples, all between -1 and 1.
    void mix(std::span<StereoSample> out);

private:
    // A loudness on its way to a goal.
    struct Glide {
        void head_for(double level, double seconds);
        double after(std::size_t samples) const;

        double now = 1;
        double goal = 1;
        double per_sample = 0;
    };

    class Voice {
    public:
        Voice(Sound sound, std::unique_ptr<SampleStream> stream, Playback playback);

        void add_to(std::span<StereoSample> out, const Glide& level);
        void release();
        Sound sound() const { return sound_; }
        bool loops() const { return loop_; }
        bool over() const { return ended_ || (gain_.goal == 0 && gain_.now == 0); }

    private:
        StereoSample next_in_stream();

        Sound sound_;
        std::unique_ptr<SampleStream> stream_;
        bool loop_;
        double step_; // samples of the stream to one of the mix
        Glide gain_;
        std::span<const StereoSample> unread_;
        StereoSample before_, after_;
        double position_ = 2; // from `before_` to `after_` is 0 to 1; more asks for new samples
        bool ended_ = false;
    };

    Opener open_;
    std::vector<Voice> voices_; // oldest first
    std::unordered_map<Sound, Glide> levels_;
};

} // namespace ossuvel
