#include "cycle/register.h"

#include "cycle/trigger.h"

namespace ossuvel {

void register_cycle(Registry& registry) {
    register_stage_ending(registry);
}

} // namespace ossuvel
