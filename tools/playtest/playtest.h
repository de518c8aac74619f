#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/names.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "platform/image.h"
#include "playtest/bot/bot.h"
#include "state/card.h"

namespace ossuvel {

class Engine;
class Registry;

// A command could not be carried out, or what it waited for never came.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::uint64_t seed = 1;
    Date date;
    Vec2 display{1920, 1080};
    System system = System::gnu_linux;
    bool fullscreen = false;     // starts in full screen, as the settings leave it, and stores that choice
    std::string language = "en"; // the system's
    bool shaders_usable = true;
    AudioOutput* audio_output = nullptr;
    Storage* saves = nullptr;           // none: a folder in memory
    Storage* data = nullptr;            // none: the game's own
    const Registry* registry = nullptr; // none: the game's own
};

// The real game without a window, driven frame by frame. It begins in the first room with no frame run.
// While it lives, every record and query of the engine refers to its game.
class Playtest {
public:
    static constexpr int default_max_frames = 36000;
    using Condition = std::function<bool()>;

    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    // Ends the run and begins another on the same saves.
    void restart();
    void restart(PlaytestOptions options);

    void wait(int frames = 1);

    // Called after every frame, with the room in which the frame was drawn.
    using FrameWatcher = std::function<void(Room drawn_in)>;
    void watch_frames(FrameWatcher watcher) { watcher_ = std::move(watcher); }

    // Each of these is one frame.
    void key(Key key);
    void key(char letter) { key(key_of(letter)); }
    void pad(PadButton button);
    void click(Vec2 point, MouseButton button = MouseButton::left);
    void click(const Instance& instance);
    void point_at(Vec2 point);
    // Holds a key, a pad button or the left button at a point down for that many frames, and lets it go
    // in the frame after.
    void hold(Key key, int frames);
    void hold(PadButton button, int frames);
    void hold(Vec2 point, int frames);

    void set_focus(bool has_focus);
    // From now on the window is that many pixels, whatever the game asks for, as a window manager that tiles
    // windows keeps it, or as no window manager at all leaves it when full screen is asked for.
    void resize_window(Vec2 size) { resized_window_ = size; }
    // Plugs in the standard pad, and the bot plays by it from now on. The game goes into gamepad mode once
    // the title has been left with the pad, as a player leaves it.
    void plug_in_pad();
    // The same, and gamepad mode at once, as if the title had already been left with the pad.
    void use_pad();
    // The bot plays its slot in the fate mode from now on, or in the base game, and switches the slot at
    // game select as a player does.
    void play_fate_mode(bool fate = true);

    // Run without input until a condition holds, or the room of that name is current, or an instance of
    // that kind exists. They return the frames it took, and throw a PlaytestError after `max_frames`.
    int until(const Condition& done, int max_frames = default_max_frames);
    int until(std::string_view room_or_kind, int max_frames = default_max_frames);
    // The same with the bot playing.
    int autoplay(const Condition& done, int max_frames = default_max_frames);
    int autoplay(std::string_view room_or_kind, int max_frames = default_max_frames);
    void monkey(int frames);

    // Short cuts past the menus.
    void enter(Room room);
    // Goes to a room as a room change does, after opening the first slot if none has been opened.
    void visit(Room room);
    // Opens a slot as game select does, and runs until the loading room is left.
    void load_slot(int slot = 100);
    // Starts a stage as its play button does, after opening the first slot if none has been opened.
    void stage(int number, const std::vector<Card>& cards = {});
    // Puts a kind at the head of the stage's queue.
    void next(Kind kind);
    void surrender();

    // The last frame, through the real renderer. The first call starts OpenGL.
    Image picture();
    void shot(const std::string& file);

    const Engine& engine() const { return *engine_; }
    Storage& save_folder() { return options_.saves ? *options_.saves : memory_saves_; }
    // The content faults of this run and of those before it.
    std::set<std::string> faults() const;

private:
    struct Screen;

    void run_frame();
    template <class Button>
    void hold(Buttons<Button>& buttons, Button button, int frames);
    void serve_window_requests();
    Vec2 screen_size() const;
    int run_until(const Condition& done, int max_frames, bool with_bot, std::string_view goal);

    PlaytestOptions options_;
    MemoryStorage memory_saves_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Screen> screen_;
    Bot bot_;
    FrameWatcher watcher_;
    Random monkey_random_;
    bool slot_opened_ = false;
    std::optional<Vec2> resized_window_;
    std::set<std::string> earlier_faults_;
};

} // namespace ossuvel
