#pragma once

namespace ossuvel {

class Registry;

bool owns_every_card();

// Adds the level gauge and the show in which it gives up a new card.
void register_card_unlock(Registry& registry);

} // namespace ossuvel
