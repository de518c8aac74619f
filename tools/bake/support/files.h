#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ossuvel::bake {

// Both throw std::runtime_error with the file's name.
std::string read_file(const std::filesystem::path& file);
// Replaces the file in one step, and leaves it untouched if it already holds these bytes.
void write_file(const std::filesystem::path& file, std::string_view bytes);

// Every file below `folder` with the extension (".spr"), in name order.
std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder,
                                               std::string_view extension);

// Makes each entry of `source` appear in `out` as a link, and removes the links that are left over.
void link_entries(const std::filesystem::path& source, const std::filesystem::path& out);

} // namespace ossuvel::bake
