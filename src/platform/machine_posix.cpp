/*
 * Answers for the machine through the C library and the Linux clocks, and sets glibc's allocator
 * to return memory sooner.
 */
#include "platform/machine.h"

#include <malloc.h>
#include <cstdlib>
#include <ctime>

namespace ossuvel {

System this_system() {
    return System::gnu_linux;
}

std::string login_name() {
    const char* name = std::getenv("USER");
    return name ? name : "";
}

Date local_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 1 mean February 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// One of these clocks runs on while the machine sleeps, and the other does not.
double machine_seconds_asleep() {
    const auto seconds_on = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    return seconds_on(CLOCK_BOOTTIME) - seconds_on(CLOCK_MONOTONIC);
}

void give_back_memory_as_it_is_freed() {
    // Setting a threshold by hand also stops glibc from raising it as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
}

void give_back_freed_memory() {
    malloc_trim(0);
}

} // namespace ossuvel
