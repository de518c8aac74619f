#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossuvel {

// A folder of files, each read and written whole. Names are relative to the folder, with '/' between
// subfolders.
class Storage {
public:
    // No file of the game comes near this size; a larger one counts as unreadable.
    static constexpr std::size_t max_file_size = std::size_t{64} << 20;

    virtual ~Storage() = default;

    // Nothing if the file is missing or unreadable. Reading never creates a file.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    // Also true where that cannot be told, so that a file that failed to read is never taken for a missing
    // one and written over.
    virtual bool exists(std::string_view name) const = 0;
    // All or nothing: after a failure or a crash the file is the whole old one or the whole new one.
    virtual bool write(std::string_view name, std::string_view contents) = 0;
    // True if the file is gone afterwards.
    virtual bool remove(std::string_view name) = 0;
    // The files that stand directly in the folder, sorted by name.
    virtual std::vector<std::string> list() const = 0;
    // Tells the folder from another made later at the same place, as after it was deleted; nothing while
    // there is none.
    virtual std::optional<std::uint64_t> folder_identity() const { return 0; }
};

// Files that last as long as the object: for tests and throwaway games.
class MemoryStorage : public Storage {
public:
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view contents) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> list() const override;

private:
    std::map<std::string, std::string, std::less<>> files_;
};

} // namespace ossuvel
