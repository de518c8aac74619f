/*
 * Declares the registration functions of the option screens and gathers them in one inline
 * function, so that a single call adds them all to a registry.
 */
#pragma once

#include "engine/registry.h"

namespace ossuvel {

void register_options_hub(Registry& registry);
void register_confirmations(Registry& registry);
void register_settings_screen(Registry& registry);
void register_controls_screen(Registry& registry);
void register_help_book(Registry& registry);

inline void register_options(Registry& registry) {
    register_options_hub(registry);
    register_confirmations(registry);
    register_settings_screen(registry);
    register_controls_screen(registry);
    register_help_book(registry);
}

} // namespace ossuvel
