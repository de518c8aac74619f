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

// Where a character on a grid stands between the characters `before` and `after` it on its line (a space at
// either end), and how far it moves the next one on, in pixels. In Chinese and Korean their own characters
// take the wide cell; letters, digits and signs stand as close as the Latin face sets them, on the line the
// wide characters stand on, a stop closes up to the character it ends, a Korean word space is half a Latin
// cell, and a Chinese space between two characters of the script, or after its stop or comma, takes none,
// as it only marks where a line may break; before a figure or a Latin word it is half a Latin cell. Every
// other language keeps the grid's own cell. In the large letters of titles, in every language, the narrow
// letters such as l and i close up to their neighbours.
struct GridStep {
    Vec2 lead;      // from the pen to the character's cell
    double advance; // of the pen
};
GridStep step_on_grid(char32_t character, char32_t before, char32_t after, int size, int advance);

// The width of a text's cells in the player's language, given their width for Latin letters.
int cell_width(int advance);

} // namespace ossuvel
