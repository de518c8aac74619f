/*
 * Turns a compact text list into kinds, in the order written. The list is cut at spaces; a name
 * without braces is taken whole, while the numbers inside braces are cut at commas, then at
 * hyphens, and each is set between the text around the braces.
 */
#include "clients/kind_list.h"

#include <ranges>
#include <string>

#include <fmt/core.h>

namespace ossuvel {
namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

void add_numbered(std::vector<Kind>& kinds, std::string_view prefix, std::string_view numbers,
                  std::string_view suffix) {
    for (const std::string& run : split(numbers, ',')) {
        // A lone number is both front and back, so 7 yields 7 alone, while 1-3 yields 1, 2 and 3.
        const auto ends = split(run, '-');
        for (int number = std::stoi(ends.front()); number <= std::stoi(ends.back()); ++number)
            kinds.push_back(Kind::named(fmt::format("{}{}{}", prefix, number, suffix)));
    }
}

} // namespace

std::vector<Kind> kinds_in(std::string_view list) {
    std::vector<Kind> kinds;
    for (const std::string& name : split(list, ' ')) {
        const auto open = name.find('{');
        const auto close = name.find('}');
        if (open == std::string::npos) {
            kinds.push_back(Kind::named(name));
        } else {
            add_numbered(kinds, name.substr(0, open), name.substr(open + 1, close - open - 1),
                         name.substr(close + 1));
        }
    }
    return kinds;
}

} // namespace ossuvel
