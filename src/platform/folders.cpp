/*
 * Looks for the game's data in two places reckoned from the running program's own path, and names
 * both in the error.
 */
#include "platform/folders.h"

#include <fmt/core.h>

#include "platform/platform_error.h"
#include "platform/text_paths.h"

namespace ossuvel {

std::filesystem::path find_data_folder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path program_folder = program_file().parent_path();
    const fs::path beside = program_folder / "data";
    const fs::path installed = (program_folder / OSSUVEL_INSTALLED_DATA).lexically_normal();
    for (const fs::path& folder : {beside, installed})
        if (fs::is_directory(folder / "fonts", ignored)) return folder;
    throw PlatformError(
        fmt::format("no data folder at {} or {}", text_of_path(beside), text_of_path(installed)));
}

} // namespace ossuvel
