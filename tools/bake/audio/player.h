// Turns patches into sound.
#pragma once

#include <string_view>

#include "bake/audio/patch.h"

namespace ossuvel::synth {

/// What a patch is asked to play.
struct Stroke {
    Signal pitch; ///< Hertz for each sample; the last value holds from there on.
    double length = 0;
    std::string_view say; ///< If not empty, replaces what the patch's voices say.
};

Signal play(const Patch& patch, const Stroke& stroke, Noise& noise);

/// A finished effect: as loud as every other, without a click at either end or silence after it.
/// It is empty if the patch makes no sound.
Signal render_effect(const Patch& patch, std::uint64_t seed);

} // namespace ossuvel::synth
