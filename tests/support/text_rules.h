#pragma once

// What a language's table must keep of the English one, which the languages test and the standalone content
// check both hold every table to.

#include <string>
#include <vector>

#include "shell/texts.h"

namespace ossuvel {

// Each field that differs from the English in more than its words, as "row R, field F: text": one missing or
// extra, a style code that is broken or that the English lacks at the start, or a text that shows nothing
// where the English shows something. Rows past the English ones are not read.
std::vector<std::string> breaks_of_english(const TextRows& rows, const TextRows& english);

} // namespace ossuvel
