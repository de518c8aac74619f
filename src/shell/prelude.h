#pragma once

// What the source file of almost any game object needs of the engine and the shell.

#include "engine/prelude.h"
#include "shell/controls.h"
#include "shell/depth.h"
#include "shell/game_time.h"
#include "shell/sound.h"
