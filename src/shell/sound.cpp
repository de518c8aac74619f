#include "shell/sound.h"

#include "engine/audio.h"
#include "state/settings.h"

namespace ossuvel {

void scrSoundPlay(Sound effect, double pitch) {
    if (settings().sound) audio().play(effect, {.gain = settings().sound_vol, .pitch = pitch});
}

void play_menu_click() {
    scrSoundPlay("sound_menu_click"_sound);
}

} // namespace ossuvel
