/*
 * Declares the one call that registers the whole hub.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_hub(Registry& registry);

} // namespace ossuvel
