#pragma once

#include "engine/names.h"

namespace ossuvel {

// How loud and how high an effect is played. The gain is a share of the player's volume, from 0 to 1.
struct EffectPlayback {
    double gain = 1;
    double pitch = 1;
};

// Plays an effect once at the player's volume, unless sound is off.
void scrSoundPlay(Sound effect, EffectPlayback playback = {});
inline void scrSoundPlay(Sound effect, double pitch) {
    scrSoundPlay(effect, {.pitch = pitch});
}

// The sound of every menu press, cursor move and change of screen.
void play_menu_click();

// The crowd's answer to a win and to a loss.
void play_cheer();
void play_dismay();

} // namespace ossuvel
