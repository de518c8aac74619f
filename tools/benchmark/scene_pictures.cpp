// Draws each of the benchmark's scenes as the game draws it, frame after frame through one renderer, and
// writes the last frame's picture, or compares it with one written before. What the renderer keeps from
// frame to frame must never change what is seen.

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include "benchmark/scenes.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "engine/view.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "platform/renderer.h"

namespace ossuvel {
namespace {

constexpr Vec2 size{1280, 960};
constexpr int frames_drawn = 24;
constexpr int tolerance = 1; // of 255, in any channel

// The largest difference in any channel, and how many pixels differ at all.
std::pair<int, int> difference(const Image& a, const Image& b) {
    int most = 0, pixels = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba p = a.pixels[i], q = b.pixels[i];
        const int apart = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        most = std::max(most, apart);
        pixels += apart > 0;
    }
    return {most, pixels};
}

int run(bool writing, const std::filesystem::path& folder) {
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    const GlWindow window(GlWindow::Place::offscreen, {1, 1});
    Renderer renderer(data.folder(), catalog);
    if (writing) std::filesystem::create_directories(folder);
    int failed = 0, passed = 0;
    for (const Scene& scene : busy_scenes()) {
        Playtest game;
        scene.enter(game);
        Image picture;
        for (int frame = 0; frame < frames_drawn; ++frame) {
            if (!scene.lasts()) scene.enter(game);
            if (scene.played)
                game.autoplay([next = run_clock().frames + 1] { return run_clock().frames >= next; });
            else
                game.wait();
            if (frame + 1 < frames_drawn)
                renderer.draw(game.engine().draw_list(), view(), size);
            else
                picture = renderer.capture(game.engine().draw_list(), view(), size);
        }
        const auto file = folder / fmt::format("{}.png", scene.name);
        if (writing) {
            DiskStorage(folder).write(file.filename().string(), encode_png(picture));
            continue;
        }
        const std::optional<Image> expected = read_png(file);
        if (!expected || expected->width != picture.width || expected->height != picture.height) {
            fmt::print("{}: no picture to compare with at {}\n", scene.name, file.string());
            ++failed;
            continue;
        }
        const auto [most, pixels] = difference(picture, *expected);
        const bool same = most <= tolerance;
        fmt::print("{}: {} ({} pixels differ, by at most {})\n", scene.name, same ? "same" : "DIFFERENT",
                   pixels, most);
        if (!same) {
            DiskStorage(std::filesystem::temp_directory_path())
                .write(fmt::format("{}-drawn.png", scene.name), encode_png(picture));
            ++failed;
        } else {
            ++passed;
        }
    }
    if (!writing) fmt::print("{} passed, {} failed\n", passed, failed);
    return failed ? 1 : 0;
}

} // namespace
} // namespace ossuvel

int main(int argc, char** argv) {
    const std::string_view usage = "scene-pictures write|compare FOLDER";
    if (argc != 3 || (std::string_view(argv[1]) != "write" && std::string_view(argv[1]) != "compare")) {
        fmt::print(stderr, "{}\n", usage);
        return 2;
    }
    return ossuvel::run(std::string_view(argv[1]) == "write", argv[2]);
}
