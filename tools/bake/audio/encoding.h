// The bytes of the files that the game plays.
#pragma once

#include <string>

#include "bake/audio/signal.h"

namespace ossuvel::synth {

/// 16-bit mono.
std::string encode_wav(const Signal& signal);
std::string encode_ogg(const Stereo& stereo);

} // namespace ossuvel::synth
