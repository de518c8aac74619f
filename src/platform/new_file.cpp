#include "platform/new_file.h"

#include <unistd.h>

#include <fmt/core.h>

namespace ossuvel {

bool write_new_file(DiskStorage& folder, std::string_view name, std::string_view contents) {
    // Named as the storage names its own, so that the next start sweeps it away should the game die here.
    const std::string temporary = fmt::format("{}.{}.tmp", name, ::getpid());
    if (!folder.write(temporary, contents)) return false;
    // Unlike a rename, a link never takes the place of a file that stands.
    const bool linked = ::link((folder.folder() / temporary).c_str(), (folder.folder() / name).c_str()) == 0;
    folder.remove(temporary);
    return linked;
}

} // namespace ossuvel
