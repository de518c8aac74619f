#include "editor/register.h"

#include "engine/registry.h"

namespace ossuvel {

void register_editor(Registry&) {}

} // namespace ossuvel
