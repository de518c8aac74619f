/*
 * Runs the chores common to all rooms. Each update measures the frame time, then may pause into
 * the options when the player is away; otherwise it serves screenshots, picks mouse or gamepad
 * mode, reads the pads and handles start. The mode must be settled before start is taken, because
 * take() refuses presses outside gamepad mode. Timer 0 refits the screen, and other timer numbers
 * are tracks to stop.
 */
#include "shell/frame_object.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/core.h>

#include "engine/host.h"
#include "engine/storage.h"
#include "shell/music.h"
#include "shell/options_access.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/store_services.h"
#include "state/input_state.h"
#include "state/room_return.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// The other timers bear the numbers of the tracks that they stop.
constexpr int screen_timer = 0;
constexpr Vec2 parked_pointer{20, 20};

template <class T>
bool is_among(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

void measure_frame() {
    // Time stands still while suspended; lost focus alone does not stop it.
    frame_clock().dt = input().suspended ? 0 : run_clock().frame_seconds;
}

bool player_is_away() {
    return !input().has_focus || input().suspended;
}

std::string screenshot_name(int number) {
    return fmt::format("Ossuvel_{}.png", number);
}

// The count may lag behind the pictures, as when its file was lost or put back from a copy: the next free
// number is taken, and no picture is written over.
void take_screenshot() {
    int number = load(saves::next_screenshot);
    while (host().saves.exists(screenshot_name(number))) ++number;
    const std::string file = screenshot_name(number);
    const Vec2 size = window_pixels();
    window().screenshot_request = file;
    store_services().add_screenshot(file, whole(size.x), whole(size.y));
    // Counts on from the number used: if 5 is stored but 5 and 6 exist, the picture becomes 7 and
    // 8 is stored.
    store(saves::next_screenshot, number + 1);
}

void enter_mouse_mode() {
    window().cursor = "s_cursor"_sprite;
    window().cursor_visible = true;
    input_state().egamepad = false;
}

void enter_gamepad_mode() {
    window().pointer_request = parked_pointer;
    window().cursor = {};
    window().cursor_visible = false;
    input_state().egamepad = true;
}

// Runs in each update that is not cut short by a pause. On systems other than these three the mode
// stays as it was, and so it does on a PC without a usable pad in the three opening rooms.
void choose_input_mode() {
    const bool on_pc = is_among(host().system, {System::windows, System::gnu_linux});
    if (pad_connected() && input_state().egamepadOK) {
        if (on_pc || host().system == System::universal_windows) enter_gamepad_mode();
    } else if (on_pc &&
               !is_among(current_room(), {"init_room"_room, "loadingroom"_room, "mainmenuroom"_room})) {
        enter_mouse_mode();
    }
}

bool fades_in_when_resumed(Room room) {
    return is_among(room, {"apocalypseroom"_room, "stageselectroom"_room, "lockpickroom"_room,
                           "hellstageroom"_room, "optionsmainroom"_room, "stagebonusroom"_room});
}

} // namespace

void opt_delta_time::toggle_fullscreen() {
    window().fullscreen = !window().fullscreen;
    store(saves::fullscreen, window().fullscreen);
    start_timer(screen_timer, 1);
}

void opt_delta_time::on_create() {
    persistent = true;
    depth = Vignette::depth_in(current_room());
    // Gives the clock a frame time before the first update.
    measure_frame();
}

void opt_delta_time::on_room_start() {
    const Room room = current_room();
    depth = Vignette::depth_in(room);
    if (is_room_persistent(room) && fades_in_when_resumed(room)) create<effect_screenblack>();
    // A stage stays frozen for one trip only.
    if (room == "playroom"_room) set_room_persistent(room, false);
    // The request is used up, so it blackens one room start only.
    if (consume(room_return().force_screenblack)) create<effect_screenblack>();
}

void opt_delta_time::on_room_end() {
    // A press left over from this room must not act in the next.
    forget_pad_presses();
}

void opt_delta_time::on_early_update() {
    follow_window_shape();
}

void opt_delta_time::on_timer(int timer) {
    timer == screen_timer ? scrScreenConfig() : stop_music(Track{timer});
}

void opt_delta_time::on_key_press(Key key) {
    if (key == Key::escape) press_escape();
    if (key == Key::enter && input().keys.held(Key::alt)) handle_alt_enter();
    if (key == Key::backspace && back_key_pressed() && current_room() == "hellstageroom"_room) open_options();
}

void opt_delta_time::handle_alt_enter() {
    if (is_among(host().system, {System::macos, System::universal_windows})) return;
    // While the last switch still waits for its refit, another is ignored.
    if (timer_running(screen_timer)) return;
    toggle_fullscreen();
    // Both keys are cleared so that the same chord is not answered again.
    input().keys.clear(Key::alt);
    input().keys.clear(Key::enter);
}

void opt_delta_time::on_update() {
    measure_frame();
    // When the pause succeeds, the rest of the update is skipped and old presses are dropped; when
    // it fails, the frame goes on as usual.
    if (player_is_away() && pause_into_options()) return forget_pad_presses();
    if (store_services().wants_screenshot()) take_screenshot();
    choose_input_mode();
    scrGamePadButtons();
    if (take(Pad::start)) press_escape();
}

void opt_delta_time::on_draw(Canvas& canvas) {
    vignette_.update();
    vignette_.draw(canvas);
}

} // namespace ossuvel
