#pragma once

#include <string_view>
#include <vector>

#include "engine/names.h"

namespace ossuvel {

// Spells out a list of kinds in which numbers are gathered in braces: "hero_n{1-3,7} hero_dem1" is hero_n1,
// hero_n2, hero_n3, hero_n7 and hero_dem1.
std::vector<Kind> kinds_in(std::string_view list);

} // namespace ossuvel
