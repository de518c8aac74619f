#include "home/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_home(Registry&) {}

} // namespace ossuvel
