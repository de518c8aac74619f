#pragma once

#include "bake/audio/patch.h"
#include "bake/audio/words.h"

namespace ossuvel::synth {

/// The patches of an .sfx file. Each may play those above it and the `presets`.
Patches read_patches(const Script& script, const Patches& presets = {});

} // namespace ossuvel::synth
