// Loaded into the game by the benchmark, which thus learns when each frame is shown without the game
// knowing. It writes the moment after every swap, or every copy of a part of the back buffer onto the window
// where the game shows only what changed, in nanoseconds of the monotonic clock, to the file descriptor that
// OSSUVEL_FRAME_PROBE_FD names.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

struct SDL_Window;

namespace {

void note_frame_shown() {
    static const int out = [] {
        const char* number = std::getenv("OSSUVEL_FRAME_PROBE_FD");
        return number ? std::atoi(number) : -1;
    }();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    if (out >= 0 && write(out, &nanoseconds, sizeof nanoseconds) < 0) {
        // The benchmark has stopped listening; the game goes on.
    }
}

using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
CopyPart copy_part = nullptr;

void copy_part_and_note(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copy_part(display, drawable, x, y, width, height);
    note_frame_shown();
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    note_frame_shown();
}

// The game shows one copy a frame.
extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    using Find = void* (*)(const char*);
    static const auto find = reinterpret_cast<Find>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
    void* found = find(name);
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
    copy_part = reinterpret_cast<CopyPart>(found);
    return reinterpret_cast<void*>(&copy_part_and_note);
}
