#include "uniques/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_uniques(Registry&) {}

} // namespace ossuvel
