/*
 * Declares the single call that adds the shell to a registry.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_shell(Registry& registry);

} // namespace ossuvel
