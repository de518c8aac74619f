#pragma once

#include <string_view>

#include "bake/sprites/plane.h"

namespace ossuvel::bake {

enum class LetterSize { small, big }; // 5 and 7 pixels high

// One line of capitals with its top left corner at (0, 0). Throws std::invalid_argument for a character
// that has no glyph.
Stencil lettering(std::string_view text, LetterSize size);

} // namespace ossuvel::bake
