#pragma once

// What the source file of almost any story needs.

#include "clients/client_kinds.h"
#include "clients/desk.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "uniques/after_scene.h"
#include "uniques/register.h"
#include "uniques/story.h"
