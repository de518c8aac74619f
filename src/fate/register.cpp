#include "fate/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_fate(Registry&) {}

} // namespace ossuvel
