#include "platform/file_operations.h"

#include <windows.h>

#include <memory>

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle owned(HANDLE handle) {
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

bool write_synced(const fs::path& file, std::string_view contents) {
    const Handle open = owned(
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return open && write_all(open.get(), contents) && FlushFileBuffers(open.get());
}

// Unlike rename(), which fails where the target exists.
bool replace_file(const fs::path& from, const fs::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// Without leave to replace, a move fails where the name is taken, on every file system.
bool place_if_free(const fs::path& file, const fs::path& name) {
    return MoveFileExW(file.c_str(), name.c_str(), MOVEFILE_WRITE_THROUGH);
}

bool remove_file(const fs::path& file) {
    if (DeleteFileW(file.c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The rename is written through, and the file system keeps its folders in its journal.
void sync_folder(const fs::path&) {}

ProcessId this_process() {
    return GetCurrentProcessId();
}

bool is_running(ProcessId process) {
    const Handle open = owned(OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process)));
    if (!open) return GetLastError() != ERROR_INVALID_PARAMETER; // a process that we may not see still runs
    return WaitForSingleObject(open.get(), 0) == WAIT_TIMEOUT;
}

} // namespace ossuvel
