#pragma once

#include <string>

namespace ossuvel {

// The running game's state, as one line of key=value.
std::string state_report();
// A line of "kind x y" for each instance.
std::string objects_report();

} // namespace ossuvel
