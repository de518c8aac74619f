/*
 * Works out the save folder from the environment, then the user database, and the program's own
 * path from /proc.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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

fs::path user_save_folder() {
    const fs::path chosen = path_in_environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls to the home folder
    // just as a relative one does.
    return (chosen.is_absolute() ? chosen : home_folder() / ".local/share") / "ossuvel";
}

fs::path program_file() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

} // namespace ossuvel
