#pragma once

#include <string_view>

#include "platform/disk_storage.h"

namespace ossuvel {

// Writes a file that must never replace another, such as a screenshot: whole under a temporary name, then
// given its own name only if that is still free. False if it was taken, or the write failed.
bool write_new_file(DiskStorage& folder, std::string_view name, std::string_view contents);

} // namespace ossuvel
