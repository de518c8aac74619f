#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ossuvel {

// The few steps of writing files whose safe form differs from system to system.

enum class NewFile { written, name_taken, cut_short, failed };
// Makes the file, writes it whole and returns once it is on the disk. Whatever stands at the name already,
// a link above all, is left alone, and the name is taken. A file cut short is left for the caller to remove.
NewFile write_new_synced(const std::filesystem::path& file, std::string_view contents);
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
// Tells the folder from another made later at the same place; nothing while there is none.
std::optional<std::uint64_t> identity_of_folder(const std::filesystem::path& folder);

using ProcessId = long long;
ProcessId this_process();
bool is_running(ProcessId process);

} // namespace ossuvel
