#pragma once

#include <string>

namespace ossuvel {

// A whole number without decimals, any other with two.
std::string number_text(double number);
// With a plus sign unless it is negative.
std::string signed_text(int number);
// After as many spaces as put its last character in the given cell.
std::string right_aligned(const std::string& figure, int cells = 4);

// One frame of a figure that counts towards a new amount: a tenth of the gap, but at least 5.
double counted_towards(double shown, double amount);

} // namespace ossuvel
