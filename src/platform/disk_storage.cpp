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

// The writer's process number in a temporary name such as "settings.ini.4242.tmp".
std::optional<ProcessId> writer_of(std::string_view name) {
    if (!name.ends_with(temporary_suffix)) return std::nullopt;
    name.remove_suffix(temporary_suffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    ProcessId writer = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + dot + 1, end, writer);
    return error == std::errc() && stop == end && writer > 0 ? std::optional(writer) : std::nullopt;
}

} // namespace

std::optional<std::string> DiskStorage::read(std::string_view name) const {
    const auto path = folder_ / path_of_text(name);
    std::error_code error;
    const auto size = fs::file_size(path, error); // fails for anything but a regular file
    if (error || size > max_file_size) return std::nullopt;

    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents)))
        return std::nullopt;
    return contents;
}

bool DiskStorage::exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(folder_ / path_of_text(name), error);
}

bool DiskStorage::write(std::string_view name, std::string_view contents) {
    const auto path = folder_ / path_of_text(name);
    // Named after the process, so that two running games never write into one file.
    const auto temporary = fs::path(path).concat(fmt::format(".{}{}", this_process(), temporary_suffix));
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    if (!write_synced(temporary, contents) || !replace_file(temporary, path)) {
        remove_file(temporary);
        return false;
    }
    sync_folder(path.parent_path());
    return true;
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
        if (writer && !is_running(*writer)) fs::remove(entry->path(), error);
    }
}

std::vector<std::string> DiskStorage::list() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        auto name = text_of_path(entry->path().filename());
        if (exists(name) && !name.ends_with(temporary_suffix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

} // namespace ossuvel
