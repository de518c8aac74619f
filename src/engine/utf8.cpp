#include "engine/utf8.h"

#include <bit>

namespace ossuvel {

std::u32string decode_utf8(std::string_view text) {
    constexpr char32_t replacement = 0xfffd;
    constexpr char32_t last_character = 0x10ffff;

    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            characters += length == 0 ? lead : replacement;
            continue;
        }
        char32_t character = lead & (0x7f >> length);
        int missing = length - 1;
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3f);
        characters += missing == 0 && character <= last_character ? character : replacement;
    }
    return characters;
}

} // namespace ossuvel
