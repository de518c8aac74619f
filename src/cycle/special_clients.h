#pragma once

namespace ossuvel {

class Registry;

// Adds `speciclientsroom`, where a new client is broken out of a cage.
void register_special_clients(Registry& registry);

} // namespace ossuvel
