#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ossuvel {

// An INI file in memory: sections of key=value items, names case-sensitive. Any bytes parse; a line that
// makes no sense is skipped. Values may be quoted, comments open with ';' or '#', and of two sections or
// keys with one name the later wins. Comments and order are not kept.
class IniDocument {
public:
    using Section = std::map<std::string, std::string, std::less<>>;
    using Sections = std::map<std::string, Section, std::less<>>;

    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The view lasts until the document changes.
    std::optional<std::string_view> get(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const { return sections_.contains(section); }
    const Sections& sections() const { return sections_; }

    // Each returns whether the document changed.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool erase(std::string_view section, std::string_view key);
    bool erase_section(std::string_view section);

    // Parses back to the same document.
    std::string text() const;

private:
    Sections sections_;
};

// The finite number that the whole text spells, the same in every locale.
std::optional<double> parse_number(std::string_view text);

} // namespace ossuvel
