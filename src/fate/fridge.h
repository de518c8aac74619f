#pragma once

namespace ossuvel {

class Registry;

// What eats the food store during a fate day: the fridge over the desk, and food that falls away.
void register_fridge(Registry& registry);

} // namespace ossuvel
