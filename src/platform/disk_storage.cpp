/*
 * Reads, writes, lists and removes whole named files under one folder. A write goes through a
 * temporary file whose name carries the process number; the clean-up later reads that number back
 * to tell a dead writer's leftovers from a file still being written, and the listing hides such
 * names. The filesystem calls report into an error code instead of throwing, so a missing folder
 * lists as empty and a file that cannot be read comes back as no value.
 */
#include "platform/disk_storage.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <fmt/core.h>

#include "platform/file_operations.h"
#include "platform/text_paths.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporary_suffix = ".tmp";
constexpr int temporary_names_tried = 100;

// The writer's process number in a temporary name such as "settings.ini.4242.tmp" or, when that name was
// taken, "settings.ini.4242-1.tmp".
std::optional<ProcessId> writer_of(std::string_view name) {
    if (!name.ends_with(temporary_suffix)) return std::nullopt;
    name.remove_suffix(temporary_suffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    name.remove_prefix(dot + 1);
    if (const auto dash = name.find('-'); dash != std::string_view::npos) {
        const auto attempt = name.substr(dash + 1);
        // The attempt must be all digits: "4242-1" passes and leaves 4242, while "4242-" and
        // "4242-b" are refused.
        if (attempt.empty() || attempt.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        name = name.substr(0, dash);
    }
    ProcessId writer = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, writer);
    // The whole piece must be one positive number. "42x" stops short of the end, and "draft" from
    // "old.draft.tmp" or a number too large for ProcessId gives an error, so such files are not
    // taken for abandoned ones.
    return error == std::errc() && stop == end && writer > 0 ? std::optional(writer) : std::nullopt;
}

// Adds to the full name, extension included, which keeps the temporary file in the target's own
// folder for the rename. Whatever form this makes, writer_of must be able to read.
fs::path temporary_path(const fs::path& path, int attempt) {
    const auto name = attempt == 0 ? fmt::format(".{}{}", this_process(), temporary_suffix)
                                   : fmt::format(".{}-{}{}", this_process(), attempt, temporary_suffix);
    return fs::path(path).concat(name);
}

} // namespace

std::optional<std::string> DiskStorage::read(std::string_view name) const {
    const auto path = folder_ / path_of_text(name);
    std::error_code error;
    const auto size = fs::file_size(path, error); // fails for anything but a regular file
    if (error || size > max_file_size) return std::nullopt;

    std::string contents(size, '\0');
    // A file that shrank after its size was taken fails here. An empty one succeeds and gives an
    // empty string, which is not the same as no value.
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents)))
        return std::nullopt;
    return contents;
}

bool DiskStorage::exists(std::string_view name) const {
    std::error_code error;
    const auto status = fs::status(folder_ / path_of_text(name), error);
    // Asked before the error, as a missing file may set that too. Any other failure counts as
    // existing, so that a file that cannot be examined is not reported as absent.
    if (status.type() == fs::file_type::not_found) return false;
    return error || fs::is_regular_file(status);
}

std::optional<std::uint64_t> DiskStorage::folder_identity() const {
    return identity_of_folder(folder_);
}

bool DiskStorage::write(std::string_view name, std::string_view contents) {
    const auto path = folder_ / path_of_text(name);
    std::error_code error;
    // The error is not looked at, since without the folder the temporary file cannot be made
    // either.
    fs::create_directories(path.parent_path(), error);

    // Named after the process, so that two running games never write into one file, and never one that
    // stands there already: whatever lies at a name, a link above all, is left alone and another is tried.
    for (int attempt = 0; attempt < temporary_names_tried; ++attempt) {
        const auto temporary = temporary_path(path, attempt);
        const NewFile made = write_new_synced(temporary, contents);
        if (made == NewFile::name_taken) continue;
        if (made == NewFile::written && replace_file(temporary, path)) {
            sync_folder(path.parent_path());
            return true;
        }
        // Removes only what this call made: a taken name has already sent the loop on to the next
        // attempt.
        if (made == NewFile::written || made == NewFile::cut_short) remove_file(temporary);
        return false;
    }
    return false;
}

bool DiskStorage::remove(std::string_view name) {
    const auto path = folder_ / path_of_text(name);
    if (!remove_file(path)) return false;
    sync_folder(path.parent_path());
    return true;
}

void DiskStorage::remove_abandoned_files() {
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        const auto writer = writer_of(text_of_path(entry->path().filename()));
        // If the number has since gone to another process, the file stays until a later call finds
        // that number unused.
        if (writer && !is_running(*writer)) fs::remove(entry->path(), error);
    }
}

std::vector<std::string> DiskStorage::list() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        auto name = text_of_path(entry->path().filename());
        // Folders are dropped by exists, which must see the name before it is moved from.
        if (exists(name) && !name.ends_with(temporary_suffix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

} // namespace ossuvel
