#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "platform/image.h"

struct SDL_Window;

namespace ossuvel {

// Keeps parts of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(unsigned flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool started() const { return started_; }

private:
    unsigned flags_;
    bool started_;
};

// A window with a current OpenGL 3.3 context. It begins hidden.
class GlWindow {
public:
    enum class Place {
        desktop,
        offscreen // needs no display
    };

    // Throws a PlatformError if there is no display or no such OpenGL.
    GlWindow(Place place, Vec2 size);

    SDL_Window* handle() const { return window_.get(); }
    // As the window really is, which a window manager may have made other than was asked for. In the
    // desktop's units, which pointer events use too.
    Vec2 size() const;
    // The same in real pixels, of which a dense display has more than its size says.
    Vec2 drawable_size() const;
    void swap();
    // SDL asks for full screen once, of whoever manages the desktop then: where nobody did, a window manager
    // that starts later finds a plain window, and frames it. Called while full screen is wanted and not had,
    // this asks each new window manager in turn, once. Only X has this case.
    void ask_new_window_manager_for_full_screen();

    // Whether a picture can be shown a part at a time: where the driver copies a part of the back buffer onto
    // the window and draws in software, so that no swap is ever waited for. The back buffer then keeps what
    // is drawn into it from one frame to the next, as it is never swapped.
    bool shows_parts() const { return copy_part_ != nullptr; }
    // Shows the parts of the back buffer that have been drawn again, in pixels from its top-left corner, or
    // all of it if none are given, in a picture of `size` pixels. Where parts cannot be shown, it swaps.
    void present(const std::optional<std::vector<PixelBox>>& parts, Vec2 size);

private:
    SdlSubsystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    CopyPart copy_part_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    unsigned long asked_window_manager_ = 0; // on X, the window that a window manager names itself by
};

} // namespace ossuvel
