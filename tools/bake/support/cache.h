#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ossuvel::bake {

// FNV-1a. Pass one hash as the seed of the next to chain them.
std::uint64_t content_hash(std::string_view bytes, std::uint64_t seed = 0xcbf29ce484222325);

// Remembers the hash of the sources that each file of one output folder was baked from. Thread-safe.
class OutputCache {
public:
    explicit OutputCache(std::filesystem::path folder);

    // If `file` exists and was baked from `hash`, keeps it and returns the note stored with it.
    std::optional<std::string> reuse(const std::string& file, std::uint64_t hash);
    void store(const std::string& file, std::uint64_t hash, std::string_view bytes, std::string note = "");
    // Deletes the files with this extension that were neither reused nor stored, and saves the hashes.
    void finish(std::string_view extension);

private:
    struct Entry {
        std::uint64_t hash = 0;
        std::string note;
    };

    std::filesystem::path folder_;
    std::map<std::string, Entry> previous_;
    std::map<std::string, Entry> current_;
    std::mutex mutex_;
};

} // namespace ossuvel::bake
