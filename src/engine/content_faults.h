#pragma once

#include <set>
#include <string>

namespace ossuvel {

// Notes that the game asked for a sprite, frame, sound, kind, room or text that does not exist. The game
// goes on without it and logs each fault once; tests fail on it.
void report_content_fault(std::string description);

const std::set<std::string>& content_faults();

} // namespace ossuvel
