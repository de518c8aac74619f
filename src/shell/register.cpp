#include "shell/register.h"

#include "engine/registry.h"
#include "shell/loading_room.h"
#include "shell/start_up.h"

namespace ossuvel {

void register_shell(Registry& registry) {
    register_start_up(registry);
    register_loading_room(registry);
}

} // namespace ossuvel
