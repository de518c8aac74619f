#pragma once

#include <vector>

#include "state/horsemen.h"

namespace ossuvel {

class Registry;

void register_columns(Registry& registry);

// Draws these horsemen's figures once more for two seconds, over the flash that follows a refusal.
void flash_reputations(std::vector<Horseman> changed);

} // namespace ossuvel
