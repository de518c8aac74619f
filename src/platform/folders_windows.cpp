#include "platform/folders.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace ossuvel {

namespace fs = std::filesystem;

// The local application data folder, as the roaming one is copied between machines at every logon.
fs::path user_save_folder() {
    PWSTR folder = nullptr;
    fs::path chosen;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK)
        chosen = folder;
    CoTaskMemFree(folder);
    if (chosen.empty())
        if (const wchar_t* variable = _wgetenv(L"LOCALAPPDATA")) chosen = variable;
    return chosen / "ossuvel";
}

fs::path program_file() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) return name.substr(0, length);
        name.resize(name.size() * 2);
    }
}

} // namespace ossuvel
