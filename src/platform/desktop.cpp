#include "platform/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/engine.h"
#include "platform/background_jobs.h"
#include "platform/disk_storage.h"
#include "platform/event_reader.h"
#include "platform/folders.h"
#include "platform/frame_pacer.h"
#include "platform/game_window.h"
#include "platform/machine.h"
#include "platform/new_file.h"
#include "platform/platform_error.h"
#include "platform/renderer.h"
#include "platform/save_folder_lock.h"
#include "platform/save_writer.h"
#include "platform/sound_card.h"

namespace ossuvel {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Of each frame, until every sprite is in the atlas. The logo outlasts that, as the sprites are read on a
// thread of their own, and a frame only copies what is ready.
constexpr auto time_for_loading_ahead = 2ms;

// A window in the background still moves, but nobody watches it closely: it is drawn and shown on one frame
// in so many, ten times a second, while the game goes on at sixty.
constexpr int frames_a_background_picture = 6;

double steady_seconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string system_language() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

class Desktop {
public:
    explicit Desktop(const Program& program)
        : engine_(describe_host(), catalog_, program.registry), icon_(program.icon) {
        if (!program.takes_text) SDL_StopTextInput();
        program.start(engine_);
        window_.obey(window());
        window_.show();
    }

    void run() {
        FramePacer pacer(steady_seconds());
        double frame_seconds = seconds_per_frame;
        while (!events_.quit_asked() && !window().quit_request) {
            run_frame(frame_seconds);
            const FramePacer::Pace pace = pacer.after_frame(steady_seconds());
            std::this_thread::sleep_for(Seconds(pace.wait));
            frame_seconds = pace.frame_seconds;
        }
    }

private:
    Host describe_host() {
        Host host{
            .data = data_,
            .saves = saves_.writer,
            .system = this_system(),
            .date = local_date(),
            .language = system_language(),
            .display = window_.display_size(),
            .work_area = window_.work_area(),
            .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
            .audio_output = &sound_card_};
        if (std::string name = login_name(); !name.empty()) host.user_name = std::move(name);
        return host;
    }

    void run_frame(double seconds) {
        const Vec2 window_size = window_.size();
        events_.read(input(), undistorted(view(), window_size), window_size);
        // A window that is out of sight may have no pixels, and shows what it last had.
        const Vec2 pixels = window_.drawable_size();
        if (pixels.x >= 1 && pixels.y >= 1) window().real_size = pixels;
        const Vec2 size = window().real_size.value_or(pixels);
        engine_.run_frame(seconds);
        present(size);
        window_.obey(window());
        const bool loading = renderer_.pictures().load_ahead(time_for_loading_ahead);
        finish_starting(size);
        // Reading the sprites and compiling the shaders leave much memory freed, which is given back once
        // both are done.
        if (!loading && starting_ == Starting::done && !std::exchange(freed_memory_given_back_, true))
            give_back_freed_memory();
    }

    // What the first frame can do without waits until it is shown, and is then done a piece a frame while the
    // logo is up: the atlas page is made and a first shader compiled, while the window shows black, as the
    // logo begins; then the other shaders are warmed up, those of the logo first, each drawn over by the next
    // frame; the sound card is opened; the window is given its icon.
    void finish_starting(Vec2 size) {
        switch (starting_) {
            case Starting::page: renderer_.pictures().first_page(); break;
            case Starting::first_shader: renderer_.warm_up(size, 1); break;
            case Starting::warming_up:
                if (renderer_.warm_up(size, 1)) return;
                break;
            case Starting::sound: sound_card_.open(); break;
            case Starting::icon: window_.set_icon(icon_); break;
            case Starting::done: return;
        }
        starting_ = static_cast<Starting>(static_cast<int>(starting_) + 1);
    }

    // A window that cannot be seen is not drawn in, though the game goes on as it would, nor one in the
    // background but a few times a second. Where the window's
    // back buffer keeps the last picture, only what changed is drawn again and shown, but for some frames
    // after the window was shown, uncovered, moved or resized, which may have lost some of what it showed or
    // be followed by a new back buffer.
    void present(Vec2 size) {
        const View shown = undistorted(view(), size);
        if (const auto name = std::exchange(window().screenshot_request, std::nullopt))
            save_screenshot(*name, renderer_.capture(engine_.draw_list(), shown, size));
        if (events_.take_window_disturbed()) frames_drawn_whole_ = 3;
        if (!window_.is_seen()) {
            frames_drawn_whole_ = 3;
            return;
        }
        // What the window lost or moved is drawn again at once.
        if (!input().has_focus && frames_drawn_whole_ == 0 && ++frames_unshown_ < frames_a_background_picture)
            return;
        frames_unshown_ = 0;
        const bool onto_last = window_.shows_parts() && frames_drawn_whole_ == 0;
        frames_drawn_whole_ = std::max(frames_drawn_whole_ - 1, 0);
        renderer_.draw(starting_ > Starting::first_shader ? engine_.draw_list() : DrawList{}, shown, size,
                       onto_last);
        window_.present(renderer_.changed(), size);
    }

    // Compressing takes several frames' time.
    void save_screenshot(const std::string& name, Image picture) {
        screenshot_writers_.start([folder = saves_.disk.folder(), name, picture = std::move(picture)] {
            DiskStorage saves(folder);
            if (!write_new_file(saves, name, encode_png(picture)))
                fmt::print(stderr, "ossuvel: cannot write the screenshot {}\n", name);
        });
    }

    // Before anything reads or writes the saves, or opens a window.
    SaveFolderLock lock_{user_save_folder()};
    DiskStorage data_{find_data_folder()};
    SaveFolder saves_{user_save_folder()}; // outlives the engine, and writes what waits as it goes
    Catalog catalog_{data_};
    GameWindow window_{data_.folder(), catalog_};
    Renderer renderer_{data_.folder(), catalog_, Pictures::Reading::ahead};
    SoundCard sound_card_{data_.folder(), catalog_};
    EventReader events_;
    Engine engine_;
    Sprite icon_;
    enum class Starting { page, first_shader, warming_up, sound, icon, done } starting_ = Starting::page;
    int frames_drawn_whole_ = 3; // from now on
    int frames_unshown_ = 0;     // since the last picture, in the background
    bool freed_memory_given_back_ = false;
    BackgroundJobs screenshot_writers_; // last, as its jobs may run until it goes
};

} // namespace

int run_on_desktop(const Program& program) {
    give_back_memory_as_it_is_freed();
    try {
        Desktop(program).run();
        return 0;
    } catch (const AlreadyRunning& error) {
        fmt::print(stderr, "ossuvel: {}\n", error.what());
        // Where there is no display, there is no box either.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Ossuvel", "Ossuvel is already running.",
                                 nullptr);
        return 1;
    } catch (const PlatformError& error) {
        fmt::print(stderr, "ossuvel: {}\n", error.what());
        // A program started from the Windows desktop has no console to say it in.
        if (this_system() == System::windows)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ossuvel", error.what(), nullptr);
        return 1;
    }
}

} // namespace ossuvel
