#include "platform/machine.h"

#include <malloc.h>
#include <windows.h>

#include "platform/text_paths.h"

namespace ossuvel {

System this_system() {
    return System::windows;
}

std::string login_name() {
    std::wstring name(256 + 1, L'\0'); // the longest that Windows allows, and the terminator
    auto length = static_cast<DWORD>(name.size());
    if (!GetUserNameW(name.data(), &length) || length <= 1) return "";
    name.resize(length - 1);
    return text_of_path(name);
}

Date local_date() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay};
}

// The tick count runs on while the machine sleeps, and the unbiased interrupt time does not.
double machine_seconds_asleep() {
    ULONGLONG awake = 0; // in units of 100 ns
    QueryUnbiasedInterruptTime(&awake);
    return static_cast<double>(GetTickCount64()) * 1e-3 - static_cast<double>(awake) * 1e-7;
}

// The system's heap gives back large blocks by itself.
void give_back_memory_as_it_is_freed() {}

void give_back_freed_memory() {
    _heapmin();
}

} // namespace ossuvel
