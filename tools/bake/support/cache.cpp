/*
 * The hash file in the output folder is loaded once into `previous_`, which then stays unchanged,
 * so reuse() searches it without the lock. Both reuse() and store() gather the new run's entries
 * in `current_` under the mutex. finish() reads `current_` unlocked, so it must come after the
 * last of those calls.
 */
#include "bake/support/cache.h"

#include <fmt/core.h>

#include <fstream>

#include "bake/support/files.h"

namespace ossuvel::bake {
namespace {

constexpr std::string_view hashes_file = ".hashes";

} // namespace

std::uint64_t content_hash(std::string_view bytes, std::uint64_t seed) {
    for (const unsigned char byte : bytes) seed = (seed ^ byte) * 0x100000001b3;
    return seed;
}

OutputCache::OutputCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::ifstream stream(folder_ / hashes_file);
    std::string file;
    Entry entry;
    // A line is `name hash note`; ignore() skips the one space before the note, which may be
    // empty. A later line for a name replaces the earlier one, so the 0 that store() appends
    // overrides the old hash.
    while (stream >> file >> entry.hash && stream.ignore() && std::getline(stream, entry.note)) {
        previous_[file] = entry;
    }
}

std::optional<std::string> OutputCache::reuse(const std::string& file, std::uint64_t hash) {
    const auto found = previous_.find(file);
    if (found == previous_.end() || found->second.hash != hash || !exists(folder_ / file)) return {};
    const std::scoped_lock lock(mutex_);
    current_.insert(*found);
    return found->second.note;
}

void OutputCache::store(const std::string& file, std::uint64_t hash, std::string_view bytes,
                        std::string note) {
    {
        // Should the bake stop before finish(), the old hash must not vouch for the new file.
        const std::scoped_lock lock(mutex_);
        if (previous_.contains(file)) {
            std::ofstream(folder_ / hashes_file, std::ios::app) << file << " 0 \n";
        }
        current_[file] = {hash, std::move(note)};
    }
    write_file(folder_ / file, bytes);
}

void OutputCache::finish(std::string_view extension) {
    for (const auto& file : files_below(folder_, extension)) {
        // Keys are paths relative to the folder, so the lookup needs that form.
        if (!current_.contains(file.lexically_relative(folder_).string())) remove(file);
    }
    std::string text;
    for (const auto& [file, entry] : current_)
        text += fmt::format("{} {} {}\n", file, entry.hash, entry.note);
    write_file(folder_ / hashes_file, text);
}

} // namespace ossuvel::bake
