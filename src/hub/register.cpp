#include "hub/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_hub(Registry&) {}

} // namespace ossuvel
