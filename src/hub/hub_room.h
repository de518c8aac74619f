#pragma once

namespace ossuvel {

class Registry;

// The room between stages, with its controller and its ways out.
void register_hub_room(Registry& registry);

} // namespace ossuvel
