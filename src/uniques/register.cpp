/*
 * Calls the registering function of each part in turn, starting with the schedule; a new story
 * needs its own call here as well as a declaration in the header.
 */
#include "uniques/register.h"

namespace ossuvel {

void register_uniques(Registry& registry) {
    register_story_schedule(registry);
    register_single_verdict_stories(registry);
    register_briber(registry);
    register_verdict_chains(registry);
    register_yak_fight(registry);
    register_lost_leg(registry);
    register_time_traveller(registry);
    register_cat_lady(registry);
    register_card_sharp(registry);
    register_convict(registry);
    register_trapper(registry);
    register_visitors(registry);
}

} // namespace ossuvel
