#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "platform/renderer.h"
#include "platform/sound_files.h"
#include "playtest/playtest.h"
#include "state/stage_state.h"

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

// Each frame of a stage is drawn and swapped, and so is a bare clear. The argument is the window's height.
void stage_rendered(benchmark::State& state) {
    const Vec2 size = Vec2(4.0 / 3, 1) * static_cast<double>(state.range(0));
    Playtest game;
    GlWindow window(place, size);
    SDL_ShowWindow(window.handle());
    SDL_GL_SetSwapInterval(0);
    Renderer renderer(find_data_folder(), catalog());
    const auto milliseconds_to_show = [&](auto draw) {
        return milliseconds_for([&] {
            draw();
            window.swap();
            glFinish();
        });
    };

    game.stage(busy_stage);
    std::vector<double> frames, clears;
    for (auto _ : state) {
        for (int skipped = 0; skipped < 5; ++skipped) play_frame(game);
        clears.push_back(milliseconds_to_show([] { glClear(GL_COLOR_BUFFER_BIT); }));
        frames.push_back(
            milliseconds_to_show([&] { renderer.draw(game.engine().draw_list(), view(), size); }));
        state.SetIterationTime(frames.back() / 1000);
    }
    state.counters["median_ms"] = median(frames);
    state.counters["clear_ms"] = median(clears);
    state.counters["times_clear"] = median(frames) / median(clears);
}
BENCHMARK(stage_rendered)
    ->Arg(960)
    ->Arg(1080)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// All of them into the atlas. `slowest_ms` is the most that one sprite can add to a frame.
void loading_every_sprite(benchmark::State& state) {
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    const GlWindow window(place, {1, 1});
    double slowest = 0;
    for (auto _ : state) {
        Pictures pictures(data.folder(), catalog);
        for (const SpriteInfo& sprite : catalog.sprites())
            slowest = std::max(slowest, milliseconds_for([&] { pictures.of(SpriteFill{&sprite}); }));
    }
    state.counters["sprites"] = static_cast<double>(catalog.sprites().size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(loading_every_sprite)->Iterations(1)->Unit(benchmark::kMillisecond);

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

} // namespace
} // namespace ossuvel

BENCHMARK_MAIN();
