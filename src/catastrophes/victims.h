#pragma once

namespace ossuvel {

class Registry;

// The clients of the catastrophes, and their props.
void register_victims(Registry& registry);

} // namespace ossuvel
