#pragma once

namespace ossuvel {

class Registry;

// Adds `stagebonusroom`, where bonuses are bought and penalties paid off.
void register_shop(Registry& registry);

} // namespace ossuvel
