/*
 * Changes one key of an INI text by editing its lines, then checks the result against a real parse
 * of the same change. If the two disagree, the parser's own text is used instead. TableWriter
 * wraps this in a read and a write of the whole file for each change, so nothing is held back in
 * memory between changes to a folder on disk.
 */
#include "editor/table_writer.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "clients/sign_tables.h"
#include "engine/ini.h"
#include "engine/records.h"

namespace ossuvel {
namespace {

using Lines = std::vector<std::string>;

Lines lines_of(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        const std::string& line = lines.emplace_back(text.substr(0, text.find('\n')));
        // The last line may have no newline, so the length to remove is capped. A final newline
        // adds no empty line: "a\n" gives just "a".
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

// Knows only the plain layout: "[section]" alone on its line, and "key=" at the start of one.
void put_line(Lines& lines, std::string_view section, std::string_view key, const std::string& line) {
    const std::string heading = fmt::format("[{}]", section);
    const auto first = std::ranges::find(lines, heading);
    if (first == lines.end()) {
        // A blank line sets the new section off from the one before; an empty file needs none.
        if (!lines.empty()) lines.emplace_back();
        lines.insert(lines.end(), {heading, line});
        return;
    }
    // The section ends at a blank line or the next heading. A new key goes in just before that, so
    // the blank line still separates the sections.
    const auto end =
        std::find_if(first + 1, lines.end(), [](const auto& next) { return next.empty() || next[0] == '['; });
    const std::string opening = fmt::format("{}=", key);
    const auto old = std::find_if(first, end, [&](const auto& next) { return next.starts_with(opening); });
    if (old == end) {
        lines.insert(end, line);
    } else {
        *old = line;
    }
}

} // namespace

std::string with_ini_value(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value) {
    // Parsed from the untouched text, this is the yardstick for the edited lines below.
    IniDocument wanted(text);
    wanted.set(section, key, value);

    Lines lines = lines_of(text);
    put_line(lines, section, key, fmt::format("{}=\"{}\"", key, value));
    const std::string edited = fmt::format("{}\n", fmt::join(lines, "\n"));
    // An odd layout, or a value that needs escaping, costs the comments but never the contents.
    return IniDocument(edited).sections() == wanted.sections() ? edited : wanted.text();
}

void TableWriter::set(std::string_view file, std::string_view body, std::string_view key,
                      std::string_view value) {
    const auto text = folder().read(file);
    const bool unreadable = !text && folder().exists(file); // writing would replace it with one line
    // A missing file counts as empty and is created with this one entry. An unreadable one is
    // reported and left alone.
    if (unreadable || !folder().write(file, with_ini_value(text.value_or(""), body, key, value)))
        fmt::print(stderr, "ossuvel-editor: cannot change {}\n", file);
}

void TableWriter::append_variant(std::string_view file, std::string_view body, std::string_view key,
                                 int variant) {
    // If the file cannot be read, the list looks empty here, but set() then refuses to write. With
    // three variant digits, "001," and variant 7 give "001,007,".
    const IniDocument table(folder().read(file).value_or(""));
    set(file, body, key,
        fmt::format("{}{:0{}},", table.get(body, key).value_or(""), variant, variant_digits));
}

TableWriter& table_writer() {
    return record<TableWriter>();
}

} // namespace ossuvel
