/*
 * Declares one registering function for each part and one that runs them all. Registry is only
 * named, which is enough for passing references and spares the includer its full definition.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_uniques(Registry& registry);

// Its parts, a file each.
void register_story_schedule(Registry& registry);
void register_single_verdict_stories(Registry& registry);
void register_briber(Registry& registry);
void register_verdict_chains(Registry& registry);
void register_yak_fight(Registry& registry);
void register_lost_leg(Registry& registry);
void register_time_traveller(Registry& registry);
void register_cat_lady(Registry& registry);
void register_card_sharp(Registry& registry);
void register_convict(Registry& registry);
void register_trapper(Registry& registry);
void register_visitors(Registry& registry);

} // namespace ossuvel
