#include "platform/save_folder_lock.h"

#include <windows.h>

#include <fmt/core.h>

#include "platform/text_paths.h"

namespace ossuvel {
namespace {

constexpr std::wstring_view lock_name = L"running.lock";

// Shared with every other opener, so that only the lock keeps a second game out; made by the first game
// that finds none.
HANDLE open_lock_file(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return CreateFileW((folder / lock_name).c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE as_handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder)
    : handle_(reinterpret_cast<std::intptr_t>(open_lock_file(folder))) {
    if (as_handle(handle_) == INVALID_HANDLE_VALUE) { // which is no_handle
        handle_ = no_handle;
        fmt::print(stderr,
                   "ossuvel: the save folder {} cannot be locked; make sure the game runs only once\n",
                   text_of_path(folder));
        return;
    }
    // The first byte stands for the whole file; Windows lets the lock go with the process.
    OVERLAPPED whole_file{};
    if (LockFileEx(as_handle(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &whole_file))
        return;
    const DWORD error = GetLastError();
    CloseHandle(as_handle(handle_));
    handle_ = no_handle;
    if (error == ERROR_LOCK_VIOLATION) throw AlreadyRunning();
    fmt::print(stderr, "ossuvel: the save folder {} takes no locks; make sure the game runs only once\n",
               text_of_path(folder));
}

SaveFolderLock::~SaveFolderLock() {
    if (held()) CloseHandle(as_handle(handle_));
}

} // namespace ossuvel
