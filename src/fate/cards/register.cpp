/*
 * Fans one registry out to the registration function of each card family, so that a single call
 * adds them all.
 */
#include "fate/cards/register.h"

namespace ossuvel {

void register_card_objects(Registry& registry) {
    register_rising_lava(registry);
    register_clock_cards(registry);
    register_strikes(registry);
    register_attacks(registry);
    register_threats(registry);
    register_hauntings(registry);
    register_ambience(registry);
    register_gags(registry);
}

} // namespace ossuvel
