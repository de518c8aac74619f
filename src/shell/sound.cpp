/*
 * Plays effects through one function, so the sound switch and the player's volume also govern the
 * menu click and the crowd.
 */
#include "shell/sound.h"

#include "engine/audio.h"
#include "engine/random.h"
#include "state/settings.h"

namespace ossuvel {

void scrSoundPlay(Sound effect, EffectPlayback playback) {
    // A gain of 0.5 at a sound_vol of 0.8 plays at 0.4.
    if (settings().sound)
        audio().play(effect, {.gain = playback.gain * settings().sound_vol, .pitch = playback.pitch});
}

void play_menu_click() {
    scrSoundPlay("sound_menu_click"_sound);
}

void play_cheer() {
    scrSoundPlay(rng().pick({"sound_cheer1"_sound, "sound_cheer2"_sound, "sound_cheer3"_sound}));
}

void play_dismay() {
    scrSoundPlay(rng().pick({"sound_dismay1"_sound, "sound_dismay2"_sound}));
}

} // namespace ossuvel
