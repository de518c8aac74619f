#include "stage/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_stage(Registry&) {}

} // namespace ossuvel
