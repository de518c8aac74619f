#pragma once

namespace ossuvel {

class Registry;

// Adds `gamefinalroom`, where the whole career is reviewed and graded.
void register_game_final(Registry& registry);

} // namespace ossuvel
