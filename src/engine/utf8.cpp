/*
 * Converts between UTF-8 bytes and whole code points, one character at a time and without ever
 * failing. Both directions work from the length of a sequence, which the leading one bits of its
 * first byte give.
 */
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
        // 0 is plain ASCII, 2 to 4 start a sequence of that many bytes, and 1 is a continuation
        // byte without a start.
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            characters += length == 0 ? lead : replacement;
            continue;
        }
        // For C3 A9 the length is 2, so the mask 1F leaves 3, and 3 << 6 | 29 gives E9.
        char32_t character = lead & (0x7f >> length);
        int missing = length - 1;
        // Stops at the first byte that does not continue the sequence and leaves it unread, so it
        // starts the next character.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3f);
        characters += missing == 0 && character <= last_character ? character : replacement;
    }
    return characters;
}

std::string encode_utf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        if (character < 0x80) {
            bytes += static_cast<char>(character);
            continue;
        }
        const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
        // The low byte of 0xf00 >> length is the length mark: C0 for 2, E0 for 3, F0 for 4.
        bytes += static_cast<char>((0xf00 >> length) | (character >> (6 * (length - 1))));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
            bytes += static_cast<char>(0x80 | ((character >> shift) & 0x3f));
    }
    return bytes;
}

} // namespace ossuvel
