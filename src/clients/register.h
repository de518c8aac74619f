/*
 * Declares the one call that enters the clients' kinds in a registry.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_clients(Registry& registry);

} // namespace ossuvel
