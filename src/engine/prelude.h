#pragma once

// What the source file of almost any game object needs of the engine.

#include "engine/canvas.h"
#include "engine/catalog.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/objects.h"
#include "engine/ramp.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/view.h"
