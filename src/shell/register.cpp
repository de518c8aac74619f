#include "shell/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_shell(Registry&) {}

} // namespace ossuvel
