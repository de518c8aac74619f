/*
 * Carries out the file steps through POSIX calls, with success read from return values and `errno`
 * instead of exceptions. A new file goes through `OpenFile`, which holds the descriptor for one
 * scope: it is created, written and synced in that order, and the result tells how far this came.
 * The other functions work on paths alone, but for `sync_folder`, which opens the folder to sync
 * it.
 */
#include "platform/file_operations.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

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

    // One call may take only part of the bytes, so the loop drops what was taken and goes on: of
    // 10 bytes with 4 written, 6 remain. A signal that interrupts the call only repeats it.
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

} // namespace

NewFile write_new_synced(const fs::path& file, std::string_view contents) {
    const OpenFile open(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!open.is_open()) return errno == EEXIST ? NewFile::name_taken : NewFile::failed;
    return open.write(contents) && open.sync() ? NewFile::written : NewFile::cut_short;
}

bool replace_file(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Unlike a rename, a link never takes the place of a file that stands. Some file systems, such as those of
// memory cards, have no links: there a rename to a name that is free right now must do.
bool place_if_free(const fs::path& file, const fs::path& name) {
    if (::link(file.c_str(), name.c_str()) == 0) return true;
    std::error_code error;
    // `errno` is still the link's here, so it must be tested before the calls after it can change
    // it.
    return errno != EEXIST && !fs::exists(name, error) && !error && ::rename(file.c_str(), name.c_str()) == 0;
}

bool remove_file(const fs::path& file) {
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

void sync_folder(const fs::path& folder) {
    if (const OpenFile open(folder, O_RDONLY | O_DIRECTORY); open.is_open()) open.sync();
}

std::optional<std::uint64_t> identity_of_folder(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    // Device 1 and inode 5 give 2^40 + 5.
    return (std::uint64_t{status.st_dev} << 40) ^ std::uint64_t{status.st_ino};
}

ProcessId this_process() {
    return ::getpid();
}

bool is_running(ProcessId process) {
    // Signal 0 delivers nothing and only checks. A refusal for lack of permission still means that
    // the process exists.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

} // namespace ossuvel
