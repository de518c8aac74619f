#include "catastrophes/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_catastrophes(Registry&) {}

} // namespace ossuvel
