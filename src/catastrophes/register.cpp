/*
 * Hands one registry to the registration function of each catastrophe part in turn, so that a
 * caller needs a single call.
 */
#include "catastrophes/register.h"

#include "catastrophes/banner.h"
#include "catastrophes/controller.h"
#include "catastrophes/particles.h"
#include "catastrophes/starters.h"
#include "catastrophes/victims.h"

namespace ossuvel {

void register_catastrophes(Registry& registry) {
    register_starter(registry);
    register_controllers(registry);
    register_banner(registry);
    register_particles(registry);
    register_victims(registry);
}

} // namespace ossuvel
