/*
 * Keeps the files in a sorted map from full name to contents. Writes and removals here have no
 * failure to report, so both return true.
 */
#include "engine/storage.h"

namespace ossuvel {

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
    const auto file = files_.find(name);
    if (file == files_.end()) return std::nullopt;
    return file->second;
}

bool MemoryStorage::exists(std::string_view name) const {
    return files_.contains(name);
}

bool MemoryStorage::write(std::string_view name, std::string_view contents) {
    files_.insert_or_assign(std::string(name), std::string(contents));
    return true;
}

bool MemoryStorage::remove(std::string_view name) {
    // Removing a name that is not there also counts as success, since the file is gone either way.
    files_.erase(std::string(name));
    return true;
}

std::vector<std::string> MemoryStorage::list() const {
    std::vector<std::string> names;
    for (const auto& [name, contents] : files_) {
        // A name with a slash belongs to a subfolder: "a/b" is left out, "b" is listed.
        if (name.find('/') == std::string::npos) names.push_back(name);
    }
    return names;
}

} // namespace ossuvel
