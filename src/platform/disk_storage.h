#pragma once

#include <filesystem>

#include "engine/storage.h"

namespace ossuvel {

// A folder on disk, made by the first write. A file is written under a temporary name of its own, synced and
// renamed over the old one.
class DiskStorage : public Storage {
public:
    explicit DiskStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view contents) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> list() const override;
    std::optional<std::uint64_t> folder_identity() const override;

    // Removes the temporary files of writers that died before they could rename them. A running game's
    // are left alone.
    void remove_abandoned_files();

private:
    std::filesystem::path folder_;
};

} // namespace ossuvel
