#include "platform/new_file.h"

#include <fmt/core.h>

#include "platform/file_operations.h"
#include "platform/text_paths.h"

namespace ossuvel {

bool write_new_file(DiskStorage& folder, std::string_view name, std::string_view contents) {
    // Named as the storage names its own, so that the next start sweeps it away should the game die here.
    const std::string temporary = fmt::format("{}.{}.tmp", name, this_process());
    if (!folder.write(temporary, contents)) return false;
    const bool placed = place_if_free(folder.folder() / temporary, folder.folder() / path_of_text(name));
    folder.remove(temporary);
    return placed;
}

} // namespace ossuvel
