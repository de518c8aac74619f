#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossuvel {

// A backslash and a digit in a text switch to the look of that number. 7 to 9 leave blank cells.
enum class TextStyle { plain, blue_wave, fiery, rainbow, green_sway, gold, white_wave };

// The text with a style's code in front.
std::string styled(TextStyle style, std::string_view text);

// The number that the digits of a text spell; 0 if it has none.
int scr_to_real_text(std::u32string_view text);

struct PlacedCharacter {
    char32_t character;
    int line;
    int cell;
    int position;                   // in the text, from 1, codes included
    int revealed_at;                // the typewriter position that shows it: that of its code, if it has one
    std::optional<TextStyle> style; // set by a code right before it
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    std::vector<int> lineWidth; // the cells of each line that count for centring
    int length = 0;             // of the text in characters, codes included
};

// Sets UTF-8 text on a grid of `line_length` cells, breaking lines between words.
TextLayout lay_out(std::string_view text, int line_length);

} // namespace ossuvel
