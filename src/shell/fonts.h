#pragma once

#include "engine/font.h"

namespace ossuvel {

// Chinese and Korean, whose characters need wider cells.
bool wide_script();

// The font of a nominal size (24, 26, 32, 36, 48 or 64) in the player's language.
Font scrDrawSetFont(int size);

// The width of a text's cells in the player's language, given their width for Latin letters.
int cell_width(int advance);

} // namespace ossuvel
