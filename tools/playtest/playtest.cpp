/*
 * Runs the game's engine frame by frame and does the work that a window and its system would do.
 * Input commands write to the input record through the bot's hands and then run one frame, while
 * the waiting commands share run_until, which can let the bot act before each frame. After every
 * frame the game's window requests are served and the watcher is called. A restart replaces the
 * engine but keeps the saves, the watcher, the forced window size and the renderer.
 */
#include "playtest/playtest.h"

#include <fstream>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/content_faults.h"
#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/rooms.h"
#include "engine/view.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "platform/renderer.h"
#include "playtest/monkey.h"
#include "state/input_state.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// Read once, however many games a process runs.
struct ShippedData {
    DiskStorage files{find_data_folder()};
    // Built from the files, so it has to be declared after them.
    Catalog catalog{files};
};

ShippedData& shipped_data() {
    static ShippedData data;
    return data;
}

// The name may be a room's or a kind's. One that is neither fails here at once, rather than after
// the whole wait. The condition holds copies of both, so it does not depend on the name's storage.
Playtest::Condition presence_of(std::string_view name) {
    const Room room = Room::named(name);
    const Kind kind = Kind::named(name);
    if (!world().registry().find(room) && !is_registered(kind))
        throw PlaytestError(fmt::format("{} is neither a room nor a kind", name));
    return [=] { return current_room() == room || exists(kind); };
}

bool has_windows(System system) {
    return system != System::ios && system != System::android && system != System::xbox_one;
}

} // namespace

// The renderer draws through OpenGL, so the window comes first and is destroyed last. Its single
// pixel does not limit pictures, whose size is passed to each capture.
struct Playtest::Screen {
    GlWindow window{GlWindow::Place::offscreen, {1, 1}};
    Renderer renderer{shipped_data().files.folder(), shipped_data().catalog};
};

Playtest::Playtest(PlaytestOptions options) : options_(std::move(options)) {
    restart();
}

// Defined here, where Engine and Screen are complete types, as their unique pointers need.
Playtest::~Playtest() = default;

// Only the saves and the registry carry over when the new options leave them out. Everything else
// is taken from the new options, so an unset seed goes back to 1.
void Playtest::restart(PlaytestOptions options) {
    if (!options.saves) options.saves = options_.saves;
    if (!options.registry) options.registry = options_.registry;
    options_ = std::move(options);
    restart();
}

void Playtest::restart() {
    // Collected before the old engine goes, so that faults() still covers the run that is ending.
    if (engine_) earlier_faults_ = faults();
    // The old engine has to be gone before the next is built, because the engine's records refer
    // to one game at a time. Assigning the new one directly would let both exist for a while.
    engine_.reset();
    bot_ = {};
    // The flipped bits give the monkey a different seed from the engine's own.
    monkey_random_ = Random(~options_.seed);
    slot_opened_ = false;

    const Host host{.data = options_.data ? *options_.data : shipped_data().files,
                    .saves = save_folder(),
                    .system = options_.system,
                    .date = options_.date,
                    .language = options_.language,
                    .display = options_.display,
                    .seed = options_.seed,
                    .shaders_usable = options_.shaders_usable,
                    .audio_output = options_.audio_output};
    engine_ = std::make_unique<Engine>(host, shipped_data().catalog,
                                       options_.registry ? *options_.registry : game_registry());
    // Stored after the engine exists but before the first room starts, so that the room already
    // finds the setting.
    if (options_.fullscreen) store(saves::fullscreen, true);
    engine_->start(first_room);
}

// Once the game has asked to quit, frames do nothing. A wait then simply passes, while run_until
// counts on to its limit and throws.
void Playtest::run_frame() {
    if (window().quit_request) return;
    // Noted beforehand, because the frame may change the room.
    const Room drawn_in = current_room();
    window().real_size = screen_size();
    engine_->run_frame();
    serve_window_requests();
    if (watcher_) watcher_(drawn_in);
    // Stays set after the loading room has been left.
    slot_opened_ = slot_opened_ || current_room() == "loadingroom"_room;
}

// Each request is emptied as it is taken, so it is served once. A pointer request comes in pixels:
// 960 on a screen 1920 wide becomes 0.5 before the view turns it into room coordinates.
void Playtest::serve_window_requests() {
    window().centre_request = false;
    if (const auto pixel = std::exchange(window().pointer_request, std::nullopt))
        input().pointer = view().to_room({pixel->x / screen_size().x, pixel->y / screen_size().y});
    if (const auto name = std::exchange(window().screenshot_request, std::nullopt))
        save_folder().write(*name, encode_png(picture()));
}

void Playtest::wait(int frames) {
    for (; frames > 0; --frames) run_frame();
}

void Playtest::key(Key key) {
    bot_.key(key);
    run_frame();
}

void Playtest::pad(PadButton button) {
    bot_.pad(button);
    run_frame();
}

void Playtest::click(Vec2 point, MouseButton button) {
    bot_.click(point, button);
    run_frame();
}

void Playtest::click(const Instance& instance) {
    bot_.click(instance);
    run_frame();
}

void Playtest::point_at(Vec2 point) {
    bot_.point_at(point);
    run_frame();
}

// The release comes after the last held frame, so the game sees it in whichever frame runs next.
template <class Button>
void Playtest::hold(Buttons<Button>& buttons, Button button, int frames) {
    buttons.press(button);
    wait(frames);
    buttons.release(button);
}

void Playtest::hold(Key key, int frames) {
    hold(input().keys, key, frames);
}

void Playtest::hold(PadButton button, int frames) {
    input().standard_pad.connected = true;
    hold(input().standard_pad.buttons, button, frames);
}

void Playtest::hold(Vec2 point, int frames) {
    bot_.point_at(point);
    hold(input().mouse, MouseButton::left, frames);
}

void Playtest::set_focus(bool has_focus) {
    input().has_focus = has_focus;
}

void Playtest::plug_in_pad() {
    input().standard_pad.connected = true;
    bot_.by_pad = true;
}

void Playtest::use_pad() {
    plug_in_pad();
    input_state().egamepad = input_state().egamepadOK = true;
}

void Playtest::play_fate_mode(bool fate) {
    bot_.fate_mode = fate;
}

int Playtest::run_until(const Condition& done, int max_frames, bool with_bot, std::string_view goal) {
    // Lessons read the goal: one that starts with hero_uniq, for instance, makes the bot try the
    // story clients' tricks.
    bot_.goal = goal;
    int frames = 0;
    // The condition is tested before the first frame and before the limit. If it already holds,
    // the result is 0 and no frame runs; with a limit of 3, one that comes true in the third frame
    // still succeeds and returns 3.
    for (; !done(); ++frames) {
        if (frames >= max_frames)
            throw PlaytestError(fmt::format("waited {} frames for {} in vain; the room is {}", frames,
                                            goal.empty() ? "a condition" : goal, current_room().name()));
        bot_.by_pad |= input_state().egamepadOK; // a script has left the title by the pad
        if (with_bot) bot_.take_turn();
        run_frame();
    }
    return frames;
}

int Playtest::until(const Condition& done, int max_frames) {
    return run_until(done, max_frames, false, {});
}

int Playtest::until(std::string_view room_or_kind, int max_frames) {
    return run_until(presence_of(room_or_kind), max_frames, false, room_or_kind);
}

int Playtest::autoplay(const Condition& done, int max_frames) {
    return run_until(done, max_frames, true, {});
}

int Playtest::autoplay(std::string_view room_or_kind, int max_frames) {
    return run_until(presence_of(room_or_kind), max_frames, true, room_or_kind);
}

void Playtest::monkey(int frames) {
    for (; frames > 0; --frames) {
        give_random_input(monkey_random_);
        run_frame();
    }
    // It leaves nothing held or plugged in, and the window in front.
    input() = {.pointer = input().pointer, .standard_pad = {.connected = bot_.by_pad}};
}

// Systems without windows fill the display. Elsewhere a forced size wins over full screen, and
// full screen over the size the game asked for: after a resize to 800 by 600 the answer stays 800
// by 600 even in full screen.
Vec2 Playtest::screen_size() const {
    if (!has_windows(options_.system)) return options_.display;
    return resized_window_ ? *resized_window_ : window().fullscreen ? options_.display : window().size;
}

Image Playtest::picture() {
    // Made on the first picture and kept through restarts, so runs that take none do without
    // OpenGL.
    if (!screen_) screen_ = std::make_unique<Screen>();
    return screen_->renderer.capture(engine_->draw_list(), view(), screen_size());
}

void Playtest::shot(const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    // Flushed so that a failed write shows in the stream's state before the test below.
    out << encode_png(picture()) << std::flush;
    if (!out) throw PlaytestError(fmt::format("cannot write {}", file));
}

std::set<std::string> Playtest::faults() const {
    std::set<std::string> all = earlier_faults_;
    all.insert(content_faults().begin(), content_faults().end());
    return all;
}

} // namespace ossuvel
