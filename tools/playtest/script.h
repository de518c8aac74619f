#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ossuvel {

// The whole playtest program: see docs/playtest.md. Returns its exit status.
int run_playtest(const std::vector<std::string>& arguments, std::istream& script, std::ostream& out,
                 std::ostream& errors);

} // namespace ossuvel
