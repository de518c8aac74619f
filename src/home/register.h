/*
 * Declares the one call that registers the whole home.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_home(Registry& registry);

} // namespace ossuvel
