#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include "benchmark/launch.h"
#include "benchmark/scenes.h"
#include "benchmark/stage_on_disk.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "platform/renderer.h"
#include "platform/sound_files.h"
#include "playtest/playtest.h"
#include "state/stage_state.h"
#include "state/stages.h"

namespace ossuvel {
namespace {

constexpr int busy_stage = 48;
// Offscreen a swap costs nothing, so compare frames with clears on a display: xvfb-run will do.
const GlWindow::Place place = std::getenv("DISPLAY") ? GlWindow::Place::desktop : GlWindow::Place::offscreen;

void play_frame(Playtest& game) {
    game.autoplay([frame = run_clock().frames] { return run_clock().frames > frame; });
}

template <class Work>
double milliseconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The bot plays a stage again and again, draw handlers included.
void stage_without_window(benchmark::State& state) {
    Playtest game;
    game.stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (stage_state().stage_end) game.stage(static_cast<int>(state.range(0)));
        play_frame(game);
    }
    state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(stage_without_window)->Arg(3)->Arg(busy_stage);

// A window the size of the desktop game's, with every sprite loaded as the logo leaves them. It lasts for
// the whole run, as opening many windows would exhaust the display's connections.
struct Screen {
    Screen() {
        SDL_ShowWindow(window.handle());
        SDL_GL_SetSwapInterval(0);
        while (renderer.pictures().load_ahead(std::chrono::seconds(1))) continue;
    }

    double milliseconds_to_show(auto draw) {
        return milliseconds_for([&] {
            draw();
            window.swap();
            glFinish();
        });
    }
    // As the game shows a frame: only the parts drawn again, where the window keeps the last picture.
    double milliseconds_to_present(auto draw) {
        return milliseconds_for([&] {
            draw();
            window.present(renderer.changed(), size);
            glFinish();
        });
    }

    static constexpr Vec2 size{1280, 960};
    DiskStorage data{find_data_folder()};
    Catalog catalog{data}; // the same as every game's
    GlWindow window{place, size};
    Renderer renderer{data.folder(), catalog};
};

Screen& screen() {
    static Screen screen;
    return screen;
}

// Every scene is entered again in each round, and its frames are drawn and swapped in turns with a bare
// clear and swap, so that what the machine's load does to the figures falls on every scene alike. All the
// clears of the run make one measure that each scene is divided by. Each scene's frames are timed twice
// over: drawn whole, as the first frames of a room, a camera that moves and changes over most of the
// picture are, and then as the game goes on drawing them, where the window keeps its last picture: only
// what changed is drawn again and shown, but for the frames that the renderer still draws whole.
struct SceneFigures {
    std::vector<double> frames, steady; // milliseconds
    std::vector<double> quads, calls, covered, filled, blended, redrawn, redrawn_calls, whole;
};
struct SceneRun {
    std::vector<SceneFigures> scenes;
    std::vector<double> clears;
    double clear_ms = 0;
    bool shows_parts = false;
};

// Enough frames before for backdrops to be kept, as they are in a scene that lasts.
constexpr int scene_rounds = 4, frames_a_round = 30, frames_before_measuring = 40;

const SceneRun& scenes_measured() {
    static const SceneRun run = [] {
        SceneRun run;
        run.scenes.resize(busy_scenes().size());
        Screen& shown = screen();
        Renderer& renderer = shown.renderer;
        run.shows_parts = shown.window.shows_parts();
        const double screen_pixels = Screen::size.x * Screen::size.y;
        for (int round = 0; round < scene_rounds; ++round) {
            for (std::size_t number = 0; number < busy_scenes().size(); ++number) {
                const Scene& scene = busy_scenes()[number];
                SceneFigures& figures = run.scenes[number];
                Playtest game;
                scene.enter(game);
                const auto next_frame = [&] {
                    if (!scene.lasts()) scene.enter(game);
                    scene.played ? play_frame(game) : game.wait();
                };
                const auto clear = [&] {
                    run.clears.push_back(shown.milliseconds_to_show([] { glClear(GL_COLOR_BUFFER_BIT); }));
                };
                for (int frame = 0; frame < frames_before_measuring + frames_a_round; ++frame) {
                    next_frame();
                    const auto draw = [&] { renderer.draw(game.engine().draw_list(), view(), Screen::size); };
                    if (frame < frames_before_measuring) {
                        shown.milliseconds_to_show(draw);
                        continue;
                    }
                    clear();
                    figures.frames.push_back(shown.milliseconds_to_show(draw));
                    const FrameLoad load = load_of(game.engine().draw_list(), view().shown());
                    figures.quads.push_back(load.quads);
                    figures.covered.push_back(load.covered);
                    figures.calls.push_back(renderer.cost().draw_calls);
                    figures.filled.push_back(renderer.cost().pixels_filled() / screen_pixels);
                    figures.blended.push_back(renderer.cost().blended_pixels / screen_pixels);
                }
                // The clears between them leave the renderer's reckoning of what changed as it was, and cost
                // the same whatever the back buffer holds.
                for (int frame = 0; frame < frames_a_round; ++frame) {
                    next_frame();
                    figures.steady.push_back(shown.milliseconds_to_present([&] {
                        renderer.draw(game.engine().draw_list(), view(), Screen::size, run.shows_parts);
                    }));
                    figures.redrawn.push_back(renderer.cost().pixels_filled() / screen_pixels);
                    figures.redrawn_calls.push_back(renderer.cost().draw_calls);
                    figures.whole.push_back(renderer.changed() ? 0 : 1);
                    clear();
                }
            }
        }
        run.clear_ms = median(run.clears);
        return run;
    }();
    return run;
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void scene_rendered(benchmark::State& state) {
    const auto number = static_cast<std::size_t>(state.range(0));
    state.SetLabel(busy_scenes()[number].name);
    const SceneRun& run = scenes_measured();
    const SceneFigures& figures = run.scenes[number];
    for (std::size_t sample = 0; auto _ : state)
        state.SetIterationTime(figures.frames[sample++ % figures.frames.size()] / 1000);
    state.counters["median_ms"] = median(figures.frames);
    state.counters["times_clear"] = median(figures.frames) / run.clear_ms;
    state.counters["steady_ms"] = mean(figures.steady);
    state.counters["steady_times_clear"] = mean(figures.steady) / run.clear_ms;
    state.counters["drawn_whole"] = mean(figures.whole);
    state.counters["quads"] = median(figures.quads);
    state.counters["draw_calls"] = median(figures.calls);
    state.counters["covered"] = median(figures.covered);
    state.counters["filled"] = median(figures.filled);
    state.counters["blended"] = median(figures.blended);
    state.counters["redrawn"] = mean(figures.redrawn);
    state.counters["steady_draw_calls"] = mean(figures.redrawn_calls);
}
BENCHMARK(scene_rendered)
    ->DenseRange(0, static_cast<int>(busy_scenes().size()) - 1)
    ->Iterations(scene_rounds* frames_a_round)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The busiest scene is the one whose draw list covers the screen most often, which the load on the machine
// cannot change; the slowest is named beside it, by its frames drawn whole and as the game goes on.
void scenes_summed_up(benchmark::State& state) {
    const SceneRun& run = scenes_measured();
    const auto busiest = std::ranges::max_element(
        run.scenes, {}, [](const SceneFigures& figures) { return median(figures.covered); });
    const auto slowest = std::ranges::max_element(
        run.scenes, {}, [](const SceneFigures& figures) { return median(figures.frames); });
    const auto slowest_steady = std::ranges::max_element(
        run.scenes, {}, [](const SceneFigures& figures) { return mean(figures.steady); });
    const auto name = [&](auto scene) { return busy_scenes()[scene - run.scenes.begin()].name; };
    for (auto _ : state) state.SetIterationTime(run.clear_ms / 1000);
    state.SetLabel(fmt::format("busiest {}, slowest {}, slowest going on {}{}", name(busiest), name(slowest),
                               name(slowest_steady), run.shows_parts ? "" : ", every frame swapped whole"));
    state.counters["clear_ms"] = run.clear_ms;
    state.counters["busiest_ms"] = median(busiest->frames);
    state.counters["busiest_times_clear"] = median(busiest->frames) / run.clear_ms;
    state.counters["busiest_steady_ms"] = mean(busiest->steady);
    state.counters["busiest_steady_times_clear"] = mean(busiest->steady) / run.clear_ms;
    state.counters["busiest_covered"] = median(busiest->covered);
    state.counters["slowest_ms"] = median(slowest->frames);
    state.counters["slowest_times_clear"] = median(slowest->frames) / run.clear_ms;
    state.counters["slowest_steady_ms"] = mean(slowest_steady->steady);
    state.counters["scenes_over_16.7ms"] = static_cast<double>(std::ranges::count_if(
        run.scenes, [](const SceneFigures& figures) { return median(figures.frames) > 1000.0 / 60; }));
    state.counters["steady_over_16.7ms"] = static_cast<double>(std::ranges::count_if(
        run.scenes, [](const SceneFigures& figures) { return mean(figures.steady) > 1000.0 / 60; }));
}
BENCHMARK(scenes_summed_up)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The real game from its start to the title, and the floor, a program that only clears and swaps, started
// the same way, in turns: how soon each shows its first frame, how long the game's frames take while the
// logo is up and every sprite is read, the most memory that each has held by the title, and the processor
// time that each takes at rest there, shown, then with another window given the focus, and then hidden.
void game_launched(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("the game needs a display: run under xvfb-run");
    constexpr int rounds = 3;
    std::vector<Launch> games, floors;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            floors.push_back(launch(beside_this_program("floor")));
            games.push_back(launch(beside_this_program("ossuvel")));
        }
        state.SetIterationTime(games.back().first_frame_seconds);
    }
    const auto of = [](const std::vector<Launch>& launches, auto field) {
        std::vector<double> values;
        for (const Launch& launch : launches) values.push_back(static_cast<double>(launch.*field));
        return median(values);
    };
    std::vector<double> logo_frames;
    for (const Launch& launch : games)
        logo_frames.insert(logo_frames.end(), launch.frame_seconds.begin(), launch.frame_seconds.end());
    const auto slow = std::ranges::count_if(logo_frames, [](double seconds) { return seconds > 0.02; });
    state.counters["first_frame_s"] = of(games, &Launch::first_frame_seconds);
    state.counters["floor_first_frame_s"] = of(floors, &Launch::first_frame_seconds);
    state.counters["first_frame_times_floor"] =
        of(games, &Launch::first_frame_seconds) / of(floors, &Launch::first_frame_seconds);
    state.counters["worst_frame_ms"] = std::ranges::max(logo_frames) * 1000;
    state.counters["frames_over_20ms"] = static_cast<double>(slow) / rounds;
    state.counters["peak_mib"] = of(games, &Launch::peak_bytes) / (1 << 20);
    state.counters["peak_s"] = of(games, &Launch::peak_seconds);
    state.counters["floor_peak_mib"] = of(floors, &Launch::peak_bytes) / (1 << 20);
    state.counters["title_cpu_pct"] = of(games, &Launch::resting_cpu) * 100;
    state.counters["floor_cpu_pct"] = of(floors, &Launch::resting_cpu) * 100;
    state.counters["title_times_floor"] = of(games, &Launch::resting_cpu) / of(floors, &Launch::resting_cpu);
    state.counters["title_cpu_ms_a_frame"] =
        of(games, &Launch::resting_cpu) * 1000 / std::max(of(games, &Launch::resting_frames), 1.0);
    state.counters["title_fps"] = of(games, &Launch::resting_frames);
    state.counters["unfocused_cpu_pct"] = of(games, &Launch::unfocused_cpu) * 100;
    state.counters["unfocused_times_floor"] =
        of(games, &Launch::unfocused_cpu) / of(floors, &Launch::unfocused_cpu);
    state.counters["unfocused_fps"] = of(games, &Launch::unfocused_frames);
    state.counters["hidden_cpu_pct"] = of(games, &Launch::hidden_cpu) * 100;
    state.counters["hidden_times_floor"] = of(games, &Launch::hidden_cpu) / of(floors, &Launch::resting_cpu);
    state.counters["hidden_fps"] = of(games, &Launch::hidden_frames);
    state.counters["driver_threads"] = of(games, &Launch::driver_threads);
}
BENCHMARK(game_launched)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Kibibytes that this process holds, or has held at most, as /proc/self/status counts them.
double status_mib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// The bot plays from the logo through all fifty stages to the credits, twice over, and the frames are drawn
// as in the game, though only one in `drawn_every`. Memory is counted as the tenth and the fortieth stage
// begin: what the second game holds shows whether anything is left behind.
void campaign_drawn(benchmark::State& state) {
    constexpr int drawn_every = 60;
    Screen& shown = screen();
    int game_number = 0;
    for (auto _ : state) {
        Playtest game;
        ++game_number;
        Room last_room;
        for (int stage = 1, frame = 0; stage <= final_stage + 1; ++stage) {
            const auto arrived = [&] {
                return stage > final_stage ? current_room() == "creditsroom"_room
                                           : current_room() == "playroom"_room && current_stage() == stage;
            };
            while (!arrived()) {
                play_frame(game);
                if (++frame % drawn_every && current_room() == last_room) continue;
                last_room = current_room();
                shown.milliseconds_to_show(
                    [&] { shown.renderer.draw(game.engine().draw_list(), view(), Screen::size); });
            }
            if (stage == 10 || stage == 40)
                state.counters[fmt::format("game{}_stage{}_rss_mib", game_number, stage)] =
                    status_mib("VmRSS:");
        }
    }
    state.counters["peak_mib"] = status_mib("VmHWM:");
}
BENCHMARK(campaign_drawn)->Iterations(2)->Unit(benchmark::kSecond);

// The game from its first frame, drawn as the desktop draws it while the sprites are read ahead: sixty frames
// a second, each of which copies into the atlas what the reading thread has ready, for at most as long as
// the desktop allows. With 1, the second frame is already the title's, which asks for many sprites at once,
// long before the reading thread would have reached them.
void loading_while_drawn(benchmark::State& state) {
    const bool title_at_once = state.range(0) == 1;
    Screen& shown = screen();
    std::vector<double> frames;
    double most_copying = 0;
    int waited_at_first = 0, waited_later = 0;
    for (auto _ : state) {
        Playtest game;
        Renderer renderer(find_data_folder(), catalog(), Pictures::Reading::ahead);
        waited_at_first = -1;
        auto next_frame = std::chrono::steady_clock::now();
        for (bool loading = true; loading;) {
            std::this_thread::sleep_until(next_frame);
            next_frame += std::chrono::microseconds(1'000'000 / frames_per_second);
            if (title_at_once && frames.size() == 1) game.enter("mainmenuroom"_room);
            play_frame(game);
            frames.push_back(shown.milliseconds_to_show(
                [&] { renderer.draw(game.engine().draw_list(), view(), Screen::size); }));
            const double copying = milliseconds_for([&] {
                loading = renderer.pictures().load_ahead(std::chrono::milliseconds(2));
            }); // as the desktop
            frames.back() += copying;
            most_copying = std::max(most_copying, copying);
            if (waited_at_first < 0) waited_at_first = renderer.pictures().waited_for();
        }
        waited_later = renderer.pictures().waited_for() - waited_at_first;
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_frame_ms"] = median(frames);
    state.counters["first_frame_ms"] = frames.front();
    state.counters["worst_later_frame_ms"] = *std::max_element(frames.begin() + 1, frames.end());
    state.counters["most_copying_ms"] = most_copying;
    state.counters["waited_for_on_first"] = waited_at_first;
    state.counters["waited_for_after_first"] = waited_later;
}
BENCHMARK(loading_while_drawn)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// All of them into the atlas, each when it is asked for. `slowest_ms` is the most that one sprite would add
// to the frame that asks for it first, were it not read ahead.
void loading_every_sprite(benchmark::State& state) {
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    const GlWindow window(place, {1, 1});
    double slowest = 0, texture_bytes = 0;
    for (auto _ : state) {
        Pictures pictures(data.folder(), catalog);
        for (const SpriteInfo& sprite : catalog.sprites())
            slowest = std::max(slowest, milliseconds_for([&] { pictures.of(SpriteFill{&sprite}); }));
        texture_bytes = static_cast<double>(pictures.texture_bytes());
    }
    state.counters["texture_mib"] = texture_bytes / (1 << 20);
    state.counters["sprites"] = static_cast<double>(catalog.sprites().size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(loading_every_sprite)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sounds are opened on the audio thread, never on the one that draws. `slowest_ms` is the most that opening
// one and reading its first samples takes there, against the 23 ms that a buffer of the sound card lasts.
void opening_every_sound(benchmark::State& state) {
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    double slowest = 0;
    for (auto _ : state)
        for (const SoundInfo& sound : catalog.sounds())
            slowest = std::max(slowest, milliseconds_for([&] {
                                   if (const auto stream = open_sound(data.folder(), sound)) stream->read();
                               }));
    state.counters["sounds"] = static_cast<double>(catalog.sounds().size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(opening_every_sound)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the audio thread spends on a second of a streamed track and a burst of effects.
void mixing_a_second(benchmark::State& state) {
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    Mixer mixer([&](Sound sound) { return open_sound(data.folder(), *catalog.find(sound)); });
    mixer.play("music_mainplay"_sound, {.loop = true});
    std::vector<StereoSample> second(Mixer::samples_per_second);
    for (auto _ : state) {
        for (int voice = 0; voice < 8; ++voice) mixer.play("sound_fog"_sound, {.pitch = 1.05});
        mixer.mix(second);
    }
}
BENCHMARK(mixing_a_second)->Unit(benchmark::kMillisecond);

// A stage played by the bot while it saves to disk, with every sync made 50 ms slow as on a slow or busy
// disk, in another run of this program, which loads the shim that slows it. With 0, through the writer thread
// on the disk as it is; with 1, through the writer thread on the slow disk; with 2, on the slow disk with
// every save written by the frame that makes it, as without the writer thread.
void stage_saved_on_slow_disk(benchmark::State& state) {
    static constexpr std::string_view labels[] = {"writer thread, plain disk", "writer thread, 50 ms syncs",
                                                  "no writer thread, 50 ms syncs"};
    const auto setting = state.range(0);
    state.SetLabel(std::string(labels[setting]));
    StageOnDisk played;
    for (auto _ : state) played = play_stage_on_disk(busy_stage, setting < 2, setting == 0 ? 0 : 50);
    const auto slow =
        std::ranges::count_if(played.frame_seconds, [](double seconds) { return seconds > 0.02; });
    state.counters["frames"] = static_cast<double>(played.frame_seconds.size());
    state.counters["saves"] = played.saves;
    state.counters["median_frame_ms"] = median(played.frame_seconds) * 1000;
    state.counters["worst_frame_ms"] = std::ranges::max(played.frame_seconds) * 1000;
    state.counters["frames_over_20ms"] = static_cast<double>(slow);
}
BENCHMARK(stage_saved_on_slow_disk)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace ossuvel

// The driver and the threads that it draws with head the report, as every figure of a frame depends on them.
int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == ossuvel::stage_on_disk_flag)
        return ossuvel::play_stage_here({argv + 2, argv + argc});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        const ossuvel::GlWindow window(ossuvel::place, {64, 64});
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        const auto text = [](GLenum name) {
            return std::string(reinterpret_cast<const char*>(glGetString(name)));
        };
        benchmark::AddCustomContext("gl_renderer", text(GL_RENDERER));
        benchmark::AddCustomContext("gl_version", text(GL_VERSION));
        const char* asked = std::getenv("LP_NUM_THREADS");
        benchmark::AddCustomContext(
            "driver_threads", fmt::format("{} (LP_NUM_THREADS {})", ossuvel::driver_threads_of(getpid()),
                                          asked ? asked : "unset"));
    }
    benchmark::AddCustomContext("load_average", [] {
        std::ifstream load("/proc/loadavg");
        std::string one, five, fifteen;
        load >> one >> five >> fifteen;
        return fmt::format("{} {} {}", one, five, fifteen);
    }());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
