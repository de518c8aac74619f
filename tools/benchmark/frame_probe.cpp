// Loaded into the game by the benchmark, which thus learns when each frame is shown without the game
// knowing. It writes the moment after every swap, in nanoseconds of the monotonic clock, to the file
// descriptor that OSSUVEL_FRAME_PROBE_FD names.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int out = [] {
        const char* number = std::getenv("OSSUVEL_FRAME_PROBE_FD");
        return number ? std::atoi(number) : -1;
    }();
    swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    if (out >= 0 && write(out, &nanoseconds, sizeof nanoseconds) < 0) {
        // The benchmark has stopped listening; the game goes on.
    }
}
