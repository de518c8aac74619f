/*
 * Counts down the remaining time of each voice and moves the level of each sound towards its goal
 * as advance() is called. The output, if the host has one, gets the same orders but is not asked
 * what is playing, so the answers here do not depend on it.
 */
#include "engine/audio.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/catalog.h"
#include "engine/content_faults.h"
#include "engine/host.h"
#include "engine/ramp.h"
#include "engine/records.h"

namespace ossuvel {

void Audio::play(Sound sound, Playback playback) {
    if (!sound) return;
    const SoundInfo* info = catalog().find(sound);
    if (!info) return report_content_fault(fmt::format("no sound {}", sound.name()));

    constexpr double for_ever = std::numeric_limits<double>::infinity();
    // A higher pitch plays faster: 3 seconds at pitch 1.5 last 2. An endless voice stays at
    // infinity however much is subtracted, so only stop() removes it.
    voices_.push_back({sound, playback.loop ? for_ever : info->seconds / playback.pitch});
    if (AudioOutput* output = host().audio_output) output->play(sound, playback);
}

void Audio::stop(Sound sound) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == sound; });
    if (AudioOutput* output = host().audio_output) output->stop(sound);
}

bool Audio::is_playing(Sound sound) const {
    return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void Audio::fade(Sound sound, double level, double seconds) {
    // A fade without a duration starts at its goal, which makes the change immediate and avoids
    // dividing by zero. Otherwise it starts from the present level, even in the middle of another
    // fade.
    const double from = seconds > 0 ? this->level(sound) : level;
    levels_[sound] = {from, level, seconds > 0 ? std::abs(level - from) / seconds : 0};
    if (AudioOutput* output = host().audio_output) output->fade(sound, level, seconds);
}

double Audio::level(Sound sound) const {
    const auto level = levels_.find(sound);
    return level == levels_.end() ? 1 : level->second.now;
}

void Audio::advance(double seconds) {
    for (Voice& voice : voices_) voice.seconds_left -= seconds;
    // The tolerance absorbs rounding left by many small subtractions, which could keep a finished
    // voice for one more step.
    std::erase_if(voices_, [](const Voice& voice) { return voice.seconds_left <= ramp_tolerance; });
    for (auto& [sound, level] : levels_) ramp(level.now, level.goal, level.per_second * seconds);
}

Audio& audio() {
    return record<Audio>();
}

} // namespace ossuvel
