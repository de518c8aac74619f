// Measuring how loud a sound seems, and making it as loud as it should be.
#pragma once

#include "bake/audio/signal.h"

namespace ossuvel::synth {

/// The root mean square of the strongest stretch of `seconds`.
double strongest_stretch(const Signal& signal, double seconds);
/// The same as the ear weighs it: bass counts for less, treble for more.
double loudest_stretch(const Signal& signal, double seconds);
/// The weighted root mean square of a long signal, its rests left out.
double loudness(const Signal& signal);
double loudness(const Stereo& stereo);

/// Ducks smoothly round every peak above `ceiling`, treating the end as joined to the start.
void limit_loop(Stereo& loop, double ceiling);

} // namespace ossuvel::synth
