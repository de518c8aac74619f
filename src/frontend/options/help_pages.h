#pragma once

#include <optional>
#include <string>

#include "shell/caption.h"

namespace ossuvel {

// Pages count from 1. Page n is row n of tr_text_helpstickers and frame n - 1 of s_optionshelp_stuff.
inline constexpr int help_page_count = 48;

// What a page tells a player who has reached that stage; nothing while it is locked.
std::optional<std::string> help_page_text(int page, int last_stage);

TextGrid help_page_grid();

} // namespace ossuvel
