#include "shell/text_layout.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/utf8.h"

namespace ossuvel {
namespace {

constexpr char32_t code_mark = U'\\';

} // namespace

std::string styled(TextStyle style, std::string_view text) {
    return fmt::format("\\{}{}", static_cast<int>(style), text);
}

int scr_to_real_text(std::u32string_view text) {
    int number = 0;
    for (char32_t character : text)
        if (character >= U'0' && character <= U'9') number = number * 10 + static_cast<int>(character - U'0');
    return number;
}

TextLayout lay_out(std::string_view text, int line_length) {
    const std::u32string characters = decode_utf8(text);
    const std::u32string_view page = characters;
    TextLayout layout{.lineWidth = {0}, .length = static_cast<int>(page.size())};
    layout.characters.reserve(page.size());

    int line = 0;
    int word_end = -1; // the next space from the character in hand, or the end of the text
    for (int index = 0; index < layout.length; ++index) {
        const int revealed_at = index + 1;
        std::optional<TextStyle> style;
        if (page[index] == code_mark) {
            style = TextStyle{scr_to_real_text(page.substr(index + 1, 1))};
            index += 2;
        }
        // A code that ends the text takes no cell, but still sets the style.
        if (index >= layout.length) {
            layout.characters.push_back({U' ', line, layout.lineWidth[line], index + 1, revealed_at, style});
            break;
        }
        // Found once for each word, which keeps a long one from costing its length squared.
        if (word_end < index) word_end = static_cast<int>(std::min(page.find(U' ', index), page.size()));
        if (layout.lineWidth[line] + word_end - index > line_length) {
            --layout.lineWidth[line++]; // the space that ends a line does not count
            layout.lineWidth.push_back(0);
        }
        layout.characters.push_back(
            {page[index], line, layout.lineWidth[line]++, index + 1, revealed_at, style});
    }
    return layout;
}

} // namespace ossuvel
