/*
 * Opens running.lock in the save folder and takes an exclusive flock on it without waiting, then
 * keeps the descriptor for the object's life, since closing it lets the lock go. A file that
 * cannot be opened or locked leaves the object not held and the game running; EWOULDBLOCK alone is
 * taken to mean another game.
 */
#include "platform/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <fmt/core.h>

namespace ossuvel {
namespace {

constexpr std::string_view lock_name = "running.lock";

// Opened for reading only, which is all that a lock needs; the file is made by the first game that finds
// none.
int open_lock_file(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / lock_name;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0 || errno != ENOENT) return descriptor;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Without O_EXCL, two games that both find no file open the same one, and flock decides
    // between them.
    return ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
}

} // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) : handle_(open_lock_file(folder)) {
    if (!held()) {
        fmt::print(stderr,
                   "ossuvel: the save folder {} cannot be locked; make sure the game runs only once\n",
                   folder.string());
        return;
    }
    int locked = 0;
    const int descriptor = static_cast<int>(handle_);
    while ((locked = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) continue;
    if (locked == 0) return;
    // Kept first, as close may change errno.
    const int error = errno;
    ::close(descriptor);
    handle_ = no_handle;
    if (error == EWOULDBLOCK) throw AlreadyRunning();
    fmt::print(stderr, "ossuvel: the save folder {} takes no locks; make sure the game runs only once\n",
               folder.string());
}

SaveFolderLock::~SaveFolderLock() {
    if (held()) ::close(static_cast<int>(handle_));
}

} // namespace ossuvel
