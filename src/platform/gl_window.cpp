#include "platform/gl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include <fmt/core.h>

#include "platform/machine.h"
#include "platform/platform_error.h"

namespace ossuvel {
namespace {

SdlSubsystem video_for(GlWindow::Place place) {
    // On Windows the program draws at each monitor's own scale, as its manifest says too: otherwise a display
    // set to 150% would stretch a smaller picture, blurred. SDL then counts in pixels, so the window's size
    // and its drawable's agree.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
    if (place == GlWindow::Place::offscreen) {
        // SDL draws offscreen through EGL, which Windows lacks; there a window of its own, never shown,
        // serves instead.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                this_system() == System::windows ? "windows" : "offscreen",
                                SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads the events that signals would become
    } else {
        // Left to itself SDL ends up with a driver that shows nothing, and Wayland's complains aloud where
        // there is no session. A driver that the environment names still wins. Windows has one of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm,windows" : "x11,kmsdrm,windows");
    }
    return SdlSubsystem(SDL_INIT_VIDEO);
}

SDL_Window* open_window(const SdlSubsystem& video, Vec2 size) {
    if (!video.started()) throw PlatformError("no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow("Ossuvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
}

// SDL takes a size that it has asked a window manager for as granted, and without a window manager there is
// nobody to grant full screen, so on X it is asked of the server.
std::optional<Vec2> size_on_x([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(system.info.x11.display, system.info.x11.window, &root, &x, &y, &width, &height, &border,
                     &depth))
        return Vec2(width, height);
#endif
    return std::nullopt;
}

// The GLX functions, which SDL finds in the driver as it finds OpenGL's.
template <class Function>
Function glx(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

SdlSubsystem::SdlSubsystem(unsigned flags) : flags_(flags), started_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flags_);
}

GlWindow::GlWindow(Place place, Vec2 size)
    : video_(video_for(place)),
      window_(open_window(video_, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) throw PlatformError(fmt::format("no OpenGL 3.3: {}", SDL_GetError()));
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    const auto current_display = glx<void* (*)()>("glXGetCurrentDisplay");
    const auto current_drawable = glx<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto extensions = glx<const char* (*)(void*, int)>("glXQueryExtensionsString");
    const auto renderer_integer = glx<int (*)(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    if (!current_display || !current_drawable || !extensions || !renderer_integer) return;
    display_ = current_display();
    drawable_ = current_drawable();
    const char* offered = display_ ? extensions(display_, 0) : nullptr;
    constexpr int accelerated_attribute = 0x8186;
    unsigned accelerated = 1;
    // A hardware driver swaps in step with the display, which copying a part would tear.
    if (!drawable_ || !offered || !std::strstr(offered, "GLX_MESA_copy_sub_buffer") ||
        !renderer_integer(accelerated_attribute, &accelerated) || accelerated)
        return;
    copy_part_ = glx<CopyPart>("glXCopySubBufferMESA");
}

Vec2 GlWindow::size() const {
    if (const std::optional<Vec2> size = size_on_x(handle())) return *size; // X counts in pixels
    int width = 0, height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return Vec2(width, height);
}

Vec2 GlWindow::drawable_size() const {
    if (const std::optional<Vec2> size = size_on_x(handle())) return *size;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return Vec2(width, height);
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(handle());
}

// A whole picture is swapped, as the driver knows best what size its back buffer has, which may already be
// another than the window had when the frame began. Parts are shown at once in the one box that holds them,
// which costs the copy of its pixels alone, as the back buffer holds the whole picture, and within the
// window as it is now: a copy that reaches beyond a back buffer that has shrunk with the window is an error
// that X ends the program for.
void GlWindow::present(const std::optional<std::vector<PixelBox>>& parts, Vec2 size) {
    if (!copy_part_ || !parts) return swap();
    if (parts->empty()) return;
    const Vec2 now = drawable_size();
    const int width = static_cast<int>(std::min(size.x, now.x)), height = static_cast<int>(size.y);
    int left = width, top = height, right = 0, bottom = 0;
    for (const PixelBox& part : *parts) {
        left = std::max(std::min(left, part.x), 0);
        top = std::max(std::min(top, part.y), static_cast<int>(size.y - now.y));
        right = std::min(std::max(right, part.x + part.width), width);
        bottom = std::min(std::max(bottom, part.y + part.height), height);
    }
    if (right > left && bottom > top)
        copy_part_(display_, drawable_, left, height - bottom, right - left, bottom - top);
}

} // namespace ossuvel
