/*
 * Parses INI text line by line into nested maps, edits them and writes them out again. Reading
 * cuts names and values off the front of a shrinking view, so each helper leaves the rest of the
 * line to the next. Writing must mirror those rules: spelled() quotes whatever the reader would
 * otherwise trim, cut short or take for something else.
 */
#include "engine/ini.h"

#include <charconv>
#include <cmath>

namespace ossuvel {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t";
constexpr std::string_view comment_marks = ";#";
constexpr auto npos = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool starts_quoted(std::string_view text) {
    return text.starts_with('"') || text.starts_with('\'');
}

// Cuts the quoted string off the front of `text`. Nothing if its closing quote is missing.
std::optional<std::string> take_quoted(std::string_view& text) {
    std::string contents;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // The closing quote must be the same character as the opening one. An escaped quote never
        // gets here, because the switch below steps over the character after a backslash.
        if (text[i] == text.front()) {
            text.remove_prefix(i + 1);
            return contents;
        }
        if (text[i] != '\\' || i + 1 == text.size()) {
            contents += text[i];
            continue;
        }
        switch (text[++i]) {
            case 'r': contents += '\r'; break;
            case 'n': contents += '\n'; break;
            case '"': contents += '"'; break;
            // An unknown escape keeps its backslash, so "C:\dir" reads as it stands.
            default: contents += text.substr(i - 1, 2);
        }
    }
    return std::nullopt;
}

// Cuts a name, quoted or bare, and the `terminator` after it off the front of `text`.
std::optional<std::string> take_name(std::string_view& text, char terminator) {
    text = trimmed(text);
    std::optional<std::string> quoted;
    // Taking the quoted part off first lets a name contain the terminator: "a=b"=c gives the name
    // a=b and leaves c. Text between the closing quote and the terminator is ignored.
    if (starts_quoted(text) && !(quoted = take_quoted(text))) return std::nullopt;
    const auto end = text.find(terminator);
    if (end == npos) return std::nullopt;
    const auto bare = trimmed(text.substr(0, end));
    text.remove_prefix(end + 1);
    return quoted.value_or(std::string(bare));
}

std::optional<std::string> read_value(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    // Whatever follows the closing quote is dropped, comment or not.
    if (starts_quoted(text)) return take_quoted(text);
    return std::string(trimmed(text.substr(0, text.find_first_of(comment_marks))));
}

// Bare wherever that reads back unchanged, since quotes cannot hold every run of backslashes.
std::string spelled(std::string_view text, std::string_view reserved, std::string_view reserved_first = {}) {
    // An empty text needs quotes because a bare empty value reads back as no item. So does a value
    // such as a;b, which would be cut to a.
    const bool bare = !text.empty() && text == trimmed(text) && !starts_quoted(text) &&
                      reserved_first.find(text.front()) == npos && text.find_first_of(reserved) == npos &&
                      text.find_first_of("\r\n") == npos;
    if (bare) return std::string(text);

    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '\r': quoted += "\\r"; break;
            case '\n': quoted += "\\n"; break;
            case '"': quoted += "\\\""; break;
            default: quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

    Section* section = nullptr;
    while (!text.empty()) {
        const auto length = std::min(text.find_first_of("\r\n"), text.size());
        auto line = trimmed(text.substr(0, length));
        // Steps over one line-break character. A "\r\n" pair therefore yields an extra empty line,
        // which is skipped below.
        text.remove_prefix(std::min(length + 1, text.size()));

        if (line.empty() || comment_marks.find(line.front()) != npos) continue;
        if (line.front() == '[') {
            line.remove_prefix(1);
            const auto name = take_name(line, ']');
            // A repeated header empties the section, so its earlier items are lost rather than
            // merged. A header without its ']' leaves no section, and items are skipped until the
            // next good header. The pointer stays valid as sections are added, since map nodes do
            // not move.
            section = name ? &(sections_[*name] = {}) : nullptr;
        } else if (const auto key = take_name(line, '='); key && section) {
            // A key without a value adds nothing and leaves an earlier value of that key in place.
            if (auto value = read_value(line)) (*section)[*key] = std::move(*value);
        }
    }
}

std::optional<std::string_view> IniDocument::get(std::string_view section, std::string_view key) const {
    const auto items = sections_.find(section);
    if (items == sections_.end()) return std::nullopt;
    const auto item = items->second.find(key);
    if (item == items->second.end()) return std::nullopt;
    return item->second;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    // A missing key differs even from an empty value, so setting "" on it creates the item and
    // returns true.
    if (get(section, key) == value) return false;
    sections_[std::string(section)][std::string(key)] = value;
    return true;
}

bool IniDocument::erase(std::string_view section, std::string_view key) {
    const auto items = sections_.find(section);
    // A section that loses its last item stays, and text() still writes its header.
    return items != sections_.end() && items->second.erase(std::string(key)) > 0;
}

bool IniDocument::erase_section(std::string_view section) {
    return sections_.erase(std::string(section)) > 0;
}

std::string IniDocument::text() const {
    std::string text;
    for (const auto& [name, items] : sections_) {
        text += '[' + spelled(name, "]") + "]\n";
        for (const auto& [key, value] : items) {
            text += spelled(key, "=", "[;#") + '=' + spelled(value, comment_marks) + '\n';
        }
    }
    return text;
}

std::optional<double> parse_number(std::string_view text) {
    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Text left over, as in 1.5x, fails the `end` test. The finite test is needed because
    // from_chars also accepts inf and nan.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace ossuvel
