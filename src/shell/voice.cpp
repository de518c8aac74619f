/*
 * Plays clips one at a time, remembering the last to know when the next may start.
 */
#include "shell/voice.h"

#include "engine/audio.h"
#include "engine/random.h"
#include "shell/sound.h"
#include "state/settings.h"

namespace ossuvel {

void Voice::begin() {
    if (!clips_.empty()) play(clips_.front());
}

bool Voice::keep_talking() {
    // The empty check guards the pick; with sound off this stays false.
    return !clips_.empty() && !audio().is_playing(last_) && play(rng().pick(clips_));
}

bool Voice::play(Sound clip) {
    if (!settings().sound) return false;
    last_ = clip;
    scrSoundPlay(clip, rng().real(0.95, 1.05));
    return true;
}

} // namespace ossuvel
