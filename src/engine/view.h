#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/names.h"
#include "engine/records.h"

namespace ossuvel {

// The part of the room that is seen, and where on the screen. Whatever the port leaves free is black.
struct View {
    Rect camera{360, 520, 1640, 1480};
    // Added to the camera for one frame: each shake adds its share anew in every update.
    Vec2 shake;
    // In shares of the window's width and height; it may reach beyond the window.
    Rect port{0, 0, 1, 1};

    Rect shown() const { return camera.moved(shake); }
    // The room point under a window point that is given in shares of the window's width and height.
    Vec2 to_room(Vec2 share) const {
        return shown().top_left() + Vec2{(share.x - port.left) / port.width() * camera.width(),
                                         (share.y - port.top) / port.height() * camera.height()};
    }
};

// What the game wants of its window. The platform makes it so after each frame and clears the requests.
struct Window {
    Vec2 size{1280, 960}; // while not full screen
    bool fullscreen = false;
    // What the window really is, in pixels, as the platform found it before the frame: a window manager may
    // grant another size or mode than was asked for, or none. Unknown until the platform has looked.
    std::optional<Vec2> real_size;
    bool cursor_visible = true;
    Sprite cursor; // none: the system's own

    bool centre_request = false;
    std::optional<Vec2> pointer_request;           // move the pointer to this window pixel
    std::optional<std::string> screenshot_request; // write this frame to the save folder under this name
    bool quit_request = false;
};

inline View& view() {
    return record<View>();
}
// The play camera at rest.
inline const Rect& camera() {
    return view().camera;
}
inline Window& window() {
    return record<Window>();
}

} // namespace ossuvel
