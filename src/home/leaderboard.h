#pragma once

#include <string>
#include <string_view>

namespace ossuvel {

// A player's name as the board shows it: cut to twenty characters, and replaced if it is too slight to see.
std::string board_name(std::string_view name);

} // namespace ossuvel
