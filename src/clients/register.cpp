#include "clients/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_clients(Registry&) {}

} // namespace ossuvel
