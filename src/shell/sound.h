#pragma once

#include "engine/names.h"

namespace ossuvel {

// Plays an effect once at the player's volume, unless sound is off.
void scrSoundPlay(Sound effect, double pitch = 1);

// The sound of every menu press, cursor move and change of screen.
void play_menu_click();

// The crowd's answer to a win and to a loss.
void play_cheer();
void play_dismay();

} // namespace ossuvel
