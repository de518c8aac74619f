#pragma once

namespace ossuvel {

class Registry;

// Adds Fate herself, her sky and clouds, and the river of gold at her feet.
void register_fate_scenery(Registry& registry);

} // namespace ossuvel
