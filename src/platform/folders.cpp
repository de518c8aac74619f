#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include <fmt/core.h>

#include "platform/platform_error.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

fs::path path_in_environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path home_folder() {
    if (const fs::path home = path_in_environment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

} // namespace

fs::path find_data_folder() {
    std::error_code ignored;
    const fs::path program_folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = program_folder / "data";
    const fs::path installed = (program_folder / OSSUVEL_INSTALLED_DATA).lexically_normal();
    for (const fs::path& folder : {beside, installed})
        if (fs::is_directory(folder / "fonts", ignored)) return folder;
    throw PlatformError(fmt::format("no data folder at {} or {}", beside.string(), installed.string()));
}

fs::path user_save_folder() {
    const fs::path chosen = path_in_environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : home_folder() / ".local/share") / "ossuvel";
}

} // namespace ossuvel
