#include "shell/screen.h"

#include <cmath>

#include "engine/host.h"
#include "engine/rooms.h"
#include "engine/view.h"
#include "shell/vignette.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr double full_width = reference_camera.width();
constexpr double full_height = reference_camera.height();

Rect centred(Vec2 size) {
    return Rect::around(room_area.centre(), size * 0.5);
}

Rect of_width(double width, Vec2 display) {
    return centred({width, width * display.y / display.x});
}

Rect of_height(double height, Vec2 display) {
    return centred({height * display.x / display.y, height});
}

// Squarish displays: the middle sizes show one room pixel to a screen pixel.
Rect tablet_camera(Vec2 display) {
    constexpr double least_width = 960;
    if (display.x <= least_width) return of_width(least_width, display);
    if (display.x > full_width) return of_width(full_width, display);
    const Vec2 corner = centred(display).top_left();
    return Rect::sized({std::floor(corner.x), std::floor(corner.y)}, display);
}

// Very long displays: an even width, so that the edges lie on whole pixels.
Rect long_phone_camera(Vec2 display) {
    constexpr double height = 800;
    return centred({2 * std::floor(of_height(height, display).width() / 2), height});
}

bool sizes_window_now() {
    switch (host().system) {
        case System::windows:
        case System::gnu_linux:
        case System::universal_windows: return true;
        case System::macos: return current_room() == "init_room"_room;
        default: return false;
    }
}

// What the view was last fitted to.
struct FittedScreen {
    Vec2 size;
};

ScreenLayout present_layout() {
    if (!platform_flags().screenconfig) return device_layout(host().display);
    record<FittedScreen>().size = window_pixels();
    return desktop_layout(record<FittedScreen>().size);
}

// Only the stage is laid out for the short cameras of consoles and wide phones: its lines and corners
// move to their edges. Every other room is one picture composed for the desktop camera's height (a safe,
// two monsters, the board of horsemen above the skull counter), which a shorter camera would cut at top
// and bottom.
bool shows_one_whole_picture(Room room) {
    return room != "playroom"_room;
}

} // namespace

// The desktop's picture takes the window's shape, whatever was asked for: a window manager may leave the
// window as it was when full screen is asked for, or give it a shape of its own.
Vec2 window_pixels() {
    if (window().real_size) return *window().real_size;
    return window().fullscreen ? host().display : window().size;
}

// A window is as large as it may be with its title bar and frame, which are not yet known, within the part
// of the display that panels and docks leave to windows: a taller one would reach under the panel.
Vec2 window_size_for(Vec2 work_area) {
    constexpr double frame_height = 48;
    for (const Vec2 size : {Vec2{1280, 960}, Vec2{960, 720}})
        if (work_area.y >= size.y + frame_height) return size;
    return {640, 480};
}

ScreenLayout desktop_layout(Vec2 screen) {
    if (screen.x / screen.y >= 1.5) return {of_height(full_height, screen)};
    // The picture keeps its shape and fills the width: there are bands above and below, or it is cut there.
    // A window of the shape that was asked for is filled.
    const double height_share = full_height * screen.x / full_width / screen.y;
    return {reference_camera, Rect::around({0.5, 0.5}, {0.5, height_share / 2})};
}

ScreenLayout device_layout(Vec2 display) {
    const double aspect = display.x / display.y;
    if (aspect <= 1.4) return {tablet_camera(display)};
    if (aspect > 2) return {long_phone_camera(display)};
    if (display.x >= full_width) return {of_width(full_width, display)};
    return {of_height(aspect <= 1.5 ? 760 : 640, display)};
}

Rect grown_to_whole_picture(const Rect& camera, Room room) {
    const double reach = fills_the_widest_screens(room) ? widest_backdrop_width : backdrop_width;
    const double growth = std::min(full_height / camera.height(), reach / camera.width());
    return growth > 1 ? centred(camera.size() * growth) : camera;
}

void scrScreenConfig() {
    if (sizes_window_now()) {
        platform_flags().screenconfig = true;
        window().size = window_size_for(host().work_area.value_or(host().display));
    }
    ScreenLayout layout = present_layout();
    if (shows_one_whole_picture(current_room()))
        layout.camera = grown_to_whole_picture(layout.camera, current_room());
    view().camera = layout.camera;
    view().port = layout.port;
}

void follow_window_shape() {
    if (platform_flags().screenconfig && record<FittedScreen>().size != window_pixels()) scrScreenConfig();
}

} // namespace ossuvel
