// Loaded into a program by the benchmark, it makes the disk as slow to sync as a slow or busy one can be:
// every fsync and fdatasync first waits for OSSUVEL_SYNC_DELAY_MS milliseconds (50 unless set).

#include <dlfcn.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

namespace {

void wait_as_a_slow_disk() {
    static const long milliseconds = [] {
        const char* number = std::getenv("OSSUVEL_SYNC_DELAY_MS");
        return number ? std::atol(number) : 50L;
    }();
    timespec left{milliseconds / 1000, milliseconds % 1000 * 1'000'000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) continue;
}

using Sync = int (*)(int);

Sync next(const char* name) {
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor) {
    static const Sync sync = next("fsync");
    wait_as_a_slow_disk();
    return sync(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static const Sync sync = next("fdatasync");
    wait_as_a_slow_disk();
    return sync(descriptor);
}
