#pragma once

#include <filesystem>
#include <string_view>

namespace ossuvel {

// The few steps of writing files whose safe form differs from system to system.

// Makes or empties the file and writes it whole, and returns once it is on the disk.
bool write_synced(const std::filesystem::path& file, std::string_view contents);
// Puts `from` in the place of `to` in one step, so that a reader finds either the old file or the new one.
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives the file the name `name` too, or instead, but only if no file has that name. Never takes the place
// of one that stands.
bool place_if_free(const std::filesystem::path& file, const std::filesystem::path& name);
// True if the file is gone, or never was.
bool remove_file(const std::filesystem::path& file);
// Makes a rename or a removal in the folder outlast a power cut, where the system leaves that to the
// program. Not every file system can, and the change stands anyway.
void sync_folder(const std::filesystem::path& folder);

using ProcessId = long long;
ProcessId this_process();
bool is_running(ProcessId process);

} // namespace ossuvel
