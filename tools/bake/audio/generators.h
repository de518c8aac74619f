// The raw sounds that every patch is made from.
#pragma once

#include <string_view>

#include "bake/audio/patch.h"

namespace ossuvel::synth {

/// Null if there is none of that name.
Generator find_generator(std::string_view name);

} // namespace ossuvel::synth
