/*
 * One entry point through which the fate day's parts are registered.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_fate(Registry& registry);

} // namespace ossuvel
