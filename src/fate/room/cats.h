#pragma once

namespace ossuvel {

class Registry;

// All three of Fate's dancers show the same step.
bool cats_dance_in_step();

void register_fate_cats(Registry& registry);

} // namespace ossuvel
