/*
 * Declares the one call that registers the mini-games.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_minigames(Registry& registry);

} // namespace ossuvel
