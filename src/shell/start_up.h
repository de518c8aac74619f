#pragma once

#include "engine/host.h"
#include "state/settings.h"

namespace ossuvel {

class Registry;

// The language to start in on a system with this two-letter code.
Language language_for_system(std::string_view code);

// From 20 December to 6 January.
bool is_winter(const Date& date);

// Reads settings.ini into settings(). Stores the language on the first start, and repairs clashing keys.
void load_settings();

// Adds `init`, which stands in the first room and readies everything that the other rooms rely on.
void register_start_up(Registry& registry);

} // namespace ossuvel
