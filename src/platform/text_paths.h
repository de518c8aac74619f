#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ossuvel {

// The game's text is UTF-8, and so are the paths it hands on. A path made from a narrow string would read
// it in the system's code page where that is not UTF-8, so every path crosses over through these.
inline std::filesystem::path path_of_text(std::string_view text) {
    return std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size());
}

inline std::string text_of_path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace ossuvel
