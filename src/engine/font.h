#pragma once

#include "engine/geometry.h"

namespace ossuvel {

enum class Typeface {
    main, // Latin and Cyrillic
    cjk   // Chinese and Korean
};

// Both typefaces are bitmaps on a fixed grid, so text can be measured without loading them: a cell is
// 8 x 16 pixels, or 16 x 16 for a Chinese or Korean character, times the font's scale.
struct Font {
    Typeface face = Typeface::main;
    Vec2 scale{3, 2};

    static constexpr bool is_wide(char32_t character) {
        return (character >= 0x1100 && character < 0x1200) || (character >= 0x2e80 && character < 0xff61);
    }
    constexpr double line_height() const { return 16 * scale.y; }
    constexpr Vec2 cell(char32_t character) const {
        return {(is_wide(character) ? 16 : 8) * scale.x, line_height()};
    }
};

} // namespace ossuvel
