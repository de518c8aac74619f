#include "platform/disk_storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>

#include <fmt/core.h>

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporary_suffix = ".tmp";

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (is_open()) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int descriptor_;
};

bool write_synced(const fs::path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.is_open() && file.write(contents) && file.sync();
}

// The writer's process number in a temporary name such as "settings.ini.4242.tmp".
std::optional<pid_t> writer_of(std::string_view name) {
    if (!name.ends_with(temporary_suffix)) return std::nullopt;
    name.remove_suffix(temporary_suffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    pid_t writer = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + dot + 1, end, writer);
    return error == std::errc() && stop == end && writer > 0 ? std::optional(writer) : std::nullopt;
}

bool is_running(pid_t process) {
    return ::kill(process, 0) == 0 || errno != ESRCH;
}

// Makes a rename or a removal outlast a power cut. Not every file system can, and the change stands anyway.
void sync_folder(const fs::path& folder) {
    if (const OpenFile file(folder, O_RDONLY | O_DIRECTORY); file.is_open()) file.sync();
}

} // namespace

std::optional<std::string> DiskStorage::read(std::string_view name) const {
    const auto path = folder_ / name;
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
    return fs::is_regular_file(folder_ / name, error);
}

bool DiskStorage::write(std::string_view name, std::string_view contents) {
    const auto path = folder_ / name;
    // Named after the process, so that two running games never write into one file.
    const auto temporary = fs::path(path).concat(fmt::format(".{}{}", ::getpid(), temporary_suffix));
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    if (!write_synced(temporary, contents) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(path.parent_path());
    return true;
}

bool DiskStorage::remove(std::string_view name) {
    const auto path = folder_ / name;
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    sync_folder(path.parent_path());
    return true;
}

void DiskStorage::remove_abandoned_files() {
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        const auto writer = writer_of(entry->path().filename().string());
        if (writer && !is_running(*writer)) fs::remove(entry->path(), error);
    }
}

std::vector<std::string> DiskStorage::list() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        auto name = entry->path().filename().string();
        if (exists(name) && !name.ends_with(temporary_suffix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

} // namespace ossuvel
