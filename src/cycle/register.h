/*
 * Declares the single call that registers the whole day cycle.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_cycle(Registry& registry);

} // namespace ossuvel
