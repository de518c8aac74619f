#include "platform/gl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#endif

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
    // A click that brings the window forward is meant for what lies under it, as in the desktop's other
    // windows: SDL would drop it, and a player coming back to the game would click each button twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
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

#ifdef SDL_VIDEO_DRIVER_X11
int ignore_error(Display*, XErrorEvent*) {
    return 0;
}

// The first word of a window's property, if it has one of that type.
std::optional<unsigned long> first_word(Display* display, ::Window window, const char* property,
                                        Atom of_type) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> word;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1, False, of_type,
                           &type, &format, &count, &left, &data) == Success &&
        type == of_type && format == 32 && count == 1)
        word = *reinterpret_cast<unsigned long*>(data); // as Xlib hands words of 32 bits
    if (data) XFree(data);
    return word;
}

// The window by which the running window manager names itself, or 0 where there is none. A manager that has
// gone may leave its name on the root behind, but not the window itself, which then does not name itself.
::Window window_manager_on(Display* display) {
    const auto named_by = [display](::Window window) {
        return first_word(display, window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).value_or(0);
    };
    const ::Window manager = named_by(DefaultRootWindow(display));
    if (!manager) return 0;
    // Asked of a window that is gone, the server answers with an error, which by default ends the program.
    XSync(display, False);
    const auto handler = XSetErrorHandler(ignore_error);
    const bool alive = named_by(manager) == manager;
    XSync(display, False);
    XSetErrorHandler(handler);
    return alive ? manager : 0;
}

// A window manager marks each window that it has taken in; until then it would not hear a request about it.
bool is_managed(Display* display, ::Window window) {
    const Atom state = XInternAtom(display, "WM_STATE", False);
    return first_word(display, window, "WM_STATE", state).has_value();
}
#endif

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

void GlWindow::ask_new_window_manager_for_full_screen() {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(handle(), &system) || system.subsystem != SDL_SYSWM_X11) return;
    Display* display = system.info.x11.display;
    const ::Window manager = window_manager_on(display);
    if (!manager || manager == asked_window_manager_ || !is_managed(display, system.info.x11.window)) return;
    asked_window_manager_ = manager;
    constexpr long add = 1;
    XEvent request{};
    request.xclient = {.type = ClientMessage,
                       .display = display,
                       .window = system.info.x11.window,
                       .message_type = XInternAtom(display, "_NET_WM_STATE", False),
                       .format = 32};
    request.xclient.data.l[0] = add;
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    request.xclient.data.l[3] = 1; // from an ordinary program
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(display);
#endif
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
