#include "platform/new_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <fmt/core.h>

namespace ossuvel {

bool write_new_file(DiskStorage& folder, std::string_view name, std::string_view contents) {
    // Named as the storage names its own, so that the next start sweeps it away should the game die here.
    const std::string temporary = fmt::format("{}.{}.tmp", name, ::getpid());
    if (!folder.write(temporary, contents)) return false;
    const auto from = folder.folder() / temporary;
    const auto to = folder.folder() / name;
    // Unlike a rename, a link never takes the place of a file that stands. Some file systems, such as those
    // of memory cards, have no links: there a rename to a name that is free right now must do.
    bool placed = ::link(from.c_str(), to.c_str()) == 0;
    if (!placed && errno != EEXIST && !folder.exists(name)) placed = ::rename(from.c_str(), to.c_str()) == 0;
    folder.remove(temporary);
    return placed;
}

} // namespace ossuvel
