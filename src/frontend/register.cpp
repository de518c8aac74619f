/*
 * Hands the registry to each part of the front end in turn, from boot to the options, behind one
 * call.
 */
#include "frontend/register.h"

#include "frontend/options/register.h"
#include "frontend/screens.h"

namespace ossuvel {

void register_frontend(Registry& registry) {
    register_boot(registry);
    register_title(registry);
    register_game_select(registry);
    register_first_prologue(registry);
    register_second_prologue(registry);
    register_credits(registry);
    register_options(registry);
}

} // namespace ossuvel
