// A throat and a mouth, enough to mumble with.
#pragma once

#include "bake/audio/patch.h"

namespace ossuvel::synth {

bool can_say(char letter);

/// Shapes the buzz of the vocal cords into the letters of `timbre.say`, spread over its whole length.
Signal speak(Signal buzz, const Timbre& timbre, Noise& noise);

} // namespace ossuvel::synth
