#include "frontend/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_frontend(Registry&) {}

} // namespace ossuvel
