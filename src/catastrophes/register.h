/*
 * Declares the one call that enters the catastrophes into a registry.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_catastrophes(Registry& registry);

} // namespace ossuvel
