#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/platform_error.h"

namespace ossuvel {

// Another copy of the game holds the save folder.
class AlreadyRunning : public PlatformError {
public:
    AlreadyRunning() : PlatformError("the game is already running") {}
};

// Keeps other copies of the game off the save folder while this one lives, so that no two games write the
// same files over each other. The lock is advisory, on a file in the folder, and the system lets it go when
// the game ends in whatever way. A folder that cannot hold it, read-only or without locks, is used unlocked.
class SaveFolderLock {
public:
    // Throws AlreadyRunning, having written nothing, if another copy holds the folder.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool held() const { return handle_ != no_handle; }

private:
    // A file descriptor, or a Windows handle.
    static constexpr std::intptr_t no_handle = -1;
    std::intptr_t handle_ = no_handle;
};

} // namespace ossuvel
