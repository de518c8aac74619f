#include "support/eventually.h"

#include <chrono>
#include <thread>

namespace ossuvel {

using namespace std::chrono_literals;

// The sanitized game runs several times slower, and beside the soak's many processes.
#ifdef __SANITIZE_ADDRESS__
constexpr auto patience = 120s;
#else
constexpr auto patience = 30s;
#endif

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

} // namespace ossuvel
