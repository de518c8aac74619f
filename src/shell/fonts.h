#pragma once

#include "engine/font.h"

namespace ossuvel {

// Chinese and Korean, whose characters need wider cells.
bool wide_script();

// The font of a nominal size (24, 26, 32, 36, 48 or 64) in the player's language.
Font scrDrawSetFont(int size);

// For a figure drawn alone: digits keep the bolder main face in every language, as they do on a grid.
Font figure_font(int size);

// The font for one character of a text on a grid: letters and digits keep the bolder main face in every
// language, and a glyph that would outgrow its cell is narrowed.
Font font_in_cell(char32_t character, int size, int cell_width);

// The width of a text's cells in the player's language, given their width for Latin letters.
int cell_width(int advance);

} // namespace ossuvel
