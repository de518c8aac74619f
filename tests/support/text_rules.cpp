#include "support/text_rules.h"

#include <algorithm>

#include <fmt/core.h>

namespace ossuvel {
namespace {

// A screen puts its own code before a text that has none, and two codes in a row show as characters.
// A backslash is always a code: one before anything but a digit from 0 to 6 shows on screen.
bool has_sound_codes(std::string_view text, std::string_view english) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') continue;
        if (at + 1 == text.size() || text[at + 1] < '0' || text[at + 1] > '6') return false;
        if (at + 2 < text.size() && text[at + 2] == '\\') return false;
    }
    return text.starts_with('\\') == english.starts_with('\\');
}

// Whether anything but codes and spaces is shown.
bool shows_anything(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] != ' ')
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> breaks_of_english(const TextRows& rows, const TextRows& english) {
    std::vector<std::string> breaks;
    for (std::size_t row = 0; row < english.size(); ++row) {
        const std::vector<std::string> none;
        const std::vector<std::string>& fields = row < rows.size() ? rows[row] : none;
        if (fields.size() != english[row].size())
            breaks.push_back(
                fmt::format("row {} has {} fields, not {}", row, fields.size(), english[row].size()));
        for (std::size_t field = 0; field < std::min(fields.size(), english[row].size()); ++field) {
            const std::string& text = fields[field];
            if (!has_sound_codes(text, english[row][field]) ||
                shows_anything(text) < shows_anything(english[row][field]))
                breaks.push_back(fmt::format("row {}, field {}: {}", row, field, text));
        }
    }
    return breaks;
}

} // namespace ossuvel
