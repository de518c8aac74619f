/*
 * Resamples the playing voices and adds them into one block of stereo samples. play() adds a
 * voice, and mix() sums the voices, drops those that are over, moves the fades on and then limits
 * the sum. Two gains multiply: a voice's own, which stop() takes to zero, and a level for each
 * sound, which its voices share and which outlasts them. Nothing here locks, so callers must not
 * overlap.
 */
#include "engine/mixer.h"

#include <algorithm>
#include <cmath>

namespace ossuvel {
namespace {

// A sound that is cut off dead clicks.
constexpr double release_seconds = 0.005;

// Leaves ordinary samples as they are, and bends a pile-up of sounds smoothly under full scale.
float limited(float sample) {
    constexpr float knee = 0.8F;
    // The curve leaves the knee at slope 1, so there is no kink: 1.0 comes out near 0.95 and 1.2
    // near 0.99.
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

// A gain or level beyond full, below nothing or not a number at all is a caller's slip, not a wish.
double sane(double gain) {
    // NaN fails the comparison and so becomes 0.
    return gain > 0 ? std::min(gain, 1.0) : 0;
}

} // namespace

// A new goal starts from the present value, so turning a fade around makes no jump unless
// `seconds` is 0 or less.
void Mixer::Glide::head_for(double level, double seconds) {
    if (seconds <= 0) now = level;
    goal = level;
    per_sample = seconds > 0 ? std::abs(goal - now) / (seconds * samples_per_second) : 0;
}

double Mixer::Glide::after(std::size_t samples) const {
    const double reach = per_sample * static_cast<double>(samples);
    // The clamp serves both directions and stops at the goal: from 0.2 towards 1 with a reach of
    // 0.1 it gives 0.3. Nothing is advanced here; callers store the result in `now`.
    return std::clamp(goal, now - reach, now + reach);
}

// The step reads the member `stream_`, as the parameter has been moved from by then. A stream at
// 22050 with pitch 1 steps by 0.5.
Mixer::Voice::Voice(Sound sound, std::unique_ptr<SampleStream> stream, Playback playback)
    : sound_(sound),
      stream_(std::move(stream)),
      loop_(playback.loop),
      step_(playback.pitch * stream_->samples_per_second() / samples_per_second),
      gain_{sane(playback.gain), sane(playback.gain)} {}

StereoSample Mixer::Voice::next_in_stream() {
    if (unread_.empty()) unread_ = stream_->read();
    if (unread_.empty() && loop_) {
        stream_->rewind();
        unread_ = stream_->read();
    }
    // Still empty after a rewind means a stream without samples, so even a looping voice ends.
    ended_ = unread_.empty();
    if (ended_) return {};
    const StereoSample sample = unread_.front();
    unread_ = unread_.subspan(1);
    return sample;
}

void Mixer::Voice::add_to(std::span<StereoSample> out, const Glide& level) {
    for (std::size_t i = 0; i < out.size() && !ended_; ++i, position_ += step_) {
        // Starting at 2, the position draws two samples before the first output. A step of 0.5
        // then gives the first sample, the midpoint, and the second.
        for (; position_ >= 1; --position_) before_ = std::exchange(after_, next_in_stream());
        const auto share = static_cast<float>(position_);
        const auto loudness = static_cast<float>(gain_.after(i) * level.after(i));
        out[i].left += std::lerp(before_.left, after_.left, share) * loudness;
        out[i].right += std::lerp(before_.right, after_.right, share) * loudness;
    }
    gain_.now = gain_.after(out.size());
}

void Mixer::Voice::release() {
    gain_.head_for(0, release_seconds);
}

void Mixer::play(Sound sound, Playback playback) {
    std::unique_ptr<SampleStream> stream = open_(sound);
    if (!stream) return;
    // The stream is opened first, so a sound that fails to open costs no voice. At the limit the
    // oldest effect gives way, and a loop only when all voices loop.
    if (voices_.size() >= max_voices) {
        const auto oldest_effect = std::ranges::find(voices_, false, &Voice::loops);
        voices_.erase(oldest_effect != voices_.end() ? oldest_effect : voices_.begin());
    }
    voices_.emplace_back(sound, std::move(stream), playback);
}

void Mixer::stop(Sound sound) {
    for (Voice& voice : voices_)
        if (voice.sound() == sound) voice.release();
}

void Mixer::fade(Sound sound, double level, double seconds) {
    levels_[sound].head_for(sane(level), seconds);
}

void Mixer::mix(std::span<StereoSample> out) {
    std::ranges::fill(out, StereoSample{});
    for (Voice& voice : voices_) voice.add_to(out, levels_[voice.sound()]);
    std::erase_if(voices_, [](const Voice& voice) { return voice.over(); });
    // Levels move on only after every voice has read them, so that voices of one sound fade alike.
    for (auto& [sound, level] : levels_) level.now = level.after(out.size());
    for (StereoSample& sample : out) sample = {limited(sample.left), limited(sample.right)};
}

} // namespace ossuvel
