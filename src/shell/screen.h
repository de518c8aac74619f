#pragma once

#include "engine/geometry.h"
#include "engine/names.h"

namespace ossuvel {

// Every room is a square of this size, and the camera is centred on it.
inline constexpr Rect room_area{0, 0, 2000, 2000};
// What a desktop window shows.
inline constexpr Rect reference_camera{360, 520, 1640, 1480};

// How far the backdrops reach across the room: from x 120 to 1880.
inline constexpr double backdrop_width = 1760;
// How far those of the rooms drawn for 21:9 reach: across the view of a 3440 x 1440 screen.
inline constexpr double widest_backdrop_width = 960.0 * 3440 / 1440;

// The camera of a room that is one picture composed for the desktop camera (every room but the stage):
// one that is shorter, as on a console, a wide phone or a small tablet, grows in its own shape until it
// is as tall as that or as wide as the room's backdrops, so that a 2:1 phone shows the whole height of a
// room drawn for 21:9.
Rect grown_to_whole_picture(const Rect& camera, Room room);

struct ScreenLayout {
    Rect camera = reference_camera;
    Rect port{0, 0, 1, 1}; // in shares of the window
};

// The window's size in pixels: what the platform found, or else what was asked for.
Vec2 window_pixels();
// The size of a window on a display of which windows may take this much.
Vec2 window_size_for(Vec2 work_area);
// On a desktop, in a window or in full screen, on a screen of that size.
ScreenLayout desktop_layout(Vec2 screen);
ScreenLayout device_layout(Vec2 display);

// Fits window and camera to the system, the display and the window mode. A room's controller calls it
// before it places anything by the camera's edges.
void scrScreenConfig();
// Fits the camera again if the window has changed its shape since, which a window manager may do at any time.
void follow_window_shape();

} // namespace ossuvel
