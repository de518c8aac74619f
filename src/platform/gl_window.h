#pragma once

#include <memory>

#include "engine/geometry.h"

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

private:
    SdlSubsystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace ossuvel
