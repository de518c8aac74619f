#pragma once

// The objects that fate cards bring into the office, by family.

namespace ossuvel {

class Registry;

void register_card_objects(Registry& registry);

void register_rising_lava(Registry& registry);
void register_clock_cards(Registry& registry);
void register_strikes(Registry& registry);
void register_attacks(Registry& registry);
void register_threats(Registry& registry);
void register_hauntings(Registry& registry);
void register_ambience(Registry& registry);
void register_gags(Registry& registry);

} // namespace ossuvel
