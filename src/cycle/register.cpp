#include "cycle/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_cycle(Registry&) {}

} // namespace ossuvel
