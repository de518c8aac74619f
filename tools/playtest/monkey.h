#pragma once

#include "engine/random.h"

namespace ossuvel {

// Gives the coming frame whatever input a careless player might: keys, clicks, pad buttons, a pad
// plugged or unplugged, the focus lost or regained.
void give_random_input(Random& random);

} // namespace ossuvel
