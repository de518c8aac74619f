/*
 * Files and links are compared with what is wanted before they are touched, so a repeated bake
 * leaves unchanged outputs alone. write_file() uses read_file() for that, and link_entries() reads
 * where each link points. Failures are thrown, by the checks here or by std::filesystem.
 */
#include "bake/support/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ossuvel::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void write_file(const fs::path& file, std::string_view bytes) {
    if (fs::is_regular_file(file) && read_file(file) == bytes) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // In the same folder, so that the rename stays within one file system.
    const fs::path temporary = file.string() + ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes and may be what fails, so the check comes after it and before
    // the rename.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(temporary, file);
}

std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

void link_entries(const fs::path& source, const fs::path& out) {
    fs::create_directories(out);
    // A relative link target would be resolved from `out`, not from the working directory.
    const fs::path target = fs::absolute(source);
    for (const auto& entry : fs::directory_iterator(out)) {
        if (!entry.is_symlink()) continue;
        // exists() follows the link, so one whose target is gone counts as stale.
        const bool current = entry.exists() && fs::read_symlink(entry) == target / entry.path().filename();
        if (!current) fs::remove(entry);
    }
    if (!fs::is_directory(target)) return;
    for (const auto& entry : fs::directory_iterator(target)) {
        const fs::path link = out / entry.path().filename();
        if (!fs::is_symlink(link)) fs::create_symlink(entry.path(), link);
    }
}

} // namespace ossuvel::bake
