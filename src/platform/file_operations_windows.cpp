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

// A link at the name is opened as itself, and so counts as a file that stands there.
NewFile write_new_synced(const fs::path& file, std::string_view contents) {
    const Handle open = owned(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!open) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::name_taken
                                                                           : NewFile::failed;
    }
    return write_all(open.get(), contents) && FlushFileBuffers(open.get()) ? NewFile::written
                                                                           : NewFile::cut_short;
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

// A folder is opened only to be asked which it is, and lets others change or delete it meanwhile.
std::optional<std::uint64_t> identity_of_folder(const fs::path& folder) {
    const Handle open =
        owned(CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!open || !GetFileInformationByHandle(open.get(), &information) ||
        !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return (std::uint64_t{information.dwVolumeSerialNumber} << 40) ^
           (std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow);
}

ProcessId this_process() {
    return GetCurrentProcessId();
}

bool is_running(ProcessId process) {
    const Handle open = owned(OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process)));
    if (!open) return GetLastError() != ERROR_INVALID_PARAMETER; // a process that we may not see still runs
    return WaitForSingleObject(open.get(), 0) == WAIT_TIMEOUT;
}

} // namespace ossuvel
