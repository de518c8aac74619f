#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/caption.h"

namespace ossuvel {

// Pages count from 1. Page n is row n of tr_text_helpstickers and frame n - 1 of s_optionshelp_stuff.
inline constexpr int help_page_count = 48;

// What a page tells a player who has reached that stage; nothing while it is locked.
std::optional<std::string> help_page_text(int page, int last_stage);

// The page's text. It is written on ruled lines, as far apart as its own lines are: a short text spreads
// down the page, a long one keeps to lines of 35 pixels, and either ends above the page's foot.
inline constexpr double help_line_height = 35;
inline constexpr int help_page_lines = 15;    // of 35 pixels: the most that a page may need
inline constexpr double help_rule_below = 30; // from the top of a line to its rule
inline constexpr double help_page_foot = help_rule_below + (help_page_lines - 1) * help_line_height;
inline constexpr double help_rule_width = 504; // from the start of the text
TextGrid help_page_grid(std::string_view text);
// Between the lines of a page of `lines` lines.
double help_page_spacing(int lines);
// The page's name under its sticker, in two lines at most.
TextGrid help_sticker_name_grid(std::string_view name);

} // namespace ossuvel
