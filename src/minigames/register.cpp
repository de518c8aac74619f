#include "minigames/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_minigames(Registry&) {}

} // namespace ossuvel
