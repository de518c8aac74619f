// Draws each of the benchmark's scenes as the game draws it, frame after frame through one renderer, and
// writes the last frame's picture, or compares it with one written before, or compares some of the frames
// with those of a renderer that keeps nothing from one frame to the next, both as the frames are drawn onto
// the last where they changed and as they are taken whole. What the renderer keeps must never change what
// is seen.

#include <algorithm>
#include <chrono>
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
constexpr int frames_drawn = 60; // enough for backdrops to be kept
constexpr int tolerance = 1;     // of 255, in any channel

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

enum class Task { write, compare, compare_with_keeping_nothing };

// A picture that keeps what is drawn into it from one frame to the next, as a window that is never swapped
// does, so that the renderer draws again only what changed.
class KeptPicture {
public:
    KeptPicture() {
        glBindRenderbuffer(GL_RENDERBUFFER, storage_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<int>(size.x), static_cast<int>(size.y));
        glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_.name());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void draw(Renderer& renderer, const DrawList& list) const {
        glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
        renderer.draw(list, view(), size, true);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Its top row first.
    Image read() const {
        Image read(static_cast<int>(size.x), static_cast<int>(size.y)), picture(read.width, read.height);
        glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
        glReadPixels(0, 0, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        for (int y = 0; y < read.height; ++y)
            std::copy_n(&read.at(0, read.height - 1 - y), read.width, &picture.at(0, y));
        return picture;
    }

private:
    const GlRenderbuffer storage_;
    const GlFramebuffer target_;
};

// Of the frames drawn, those that are compared with a renderer that keeps nothing.
bool compared(int frame) {
    return frame == 35 || frame == 47 || frame == frames_drawn - 1;
}

int run(Task task, const std::filesystem::path& folder) {
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    const GlWindow window(GlWindow::Place::offscreen, {1, 1});
    Renderer renderer(data.folder(), catalog);
    Renderer keeping_nothing(data.folder(), catalog);
    keeping_nothing.keep_backdrops(false);
    // In the same places on the atlas for both, as where a texel lies can change how a pixel between two
    // rounds. Glyphs still join it in the order drawn.
    for (Renderer* each : {&renderer, &keeping_nothing})
        while (each->pictures().load_ahead(std::chrono::seconds(1))) continue;
    if (task == Task::write) std::filesystem::create_directories(folder);
    int failed = 0, passed = 0;
    const auto check = [&](const std::string& name, const Image& picture, const Image& expected) {
        const auto [most, pixels] = difference(picture, expected);
        const bool same = most <= tolerance;
        fmt::print("{}: {} ({} pixels differ, by at most {}; {} entries kept, {:.2f} screens filled)\n", name,
                   same ? "same" : "DIFFERENT", pixels, most, renderer.kept(),
                   renderer.cost().pixels_filled() / (size.x * size.y));
        if (same) return ++passed;
        DiskStorage(std::filesystem::temp_directory_path())
            .write(fmt::format("{}-drawn.png", name), encode_png(picture));
        return ++failed;
    };
    for (const Scene& scene : busy_scenes()) {
        Playtest game;
        scene.enter(game);
        Image picture;
        const KeptPicture kept;
        for (int frame = 0; frame < frames_drawn; ++frame) {
            if (!scene.lasts()) scene.enter(game);
            if (scene.played)
                game.autoplay([next = run_clock().frames + 1] { return run_clock().frames >= next; });
            else
                game.wait();
            const DrawList& list = game.engine().draw_list();
            // As the game draws it where the window keeps its picture, and taken whole.
            if (task == Task::compare_with_keeping_nothing) {
                kept.draw(renderer, list);
                if (!compared(frame)) continue;
                const Image expected = keeping_nothing.capture(list, view(), size);
                const auto& changed = renderer.changed();
                check(fmt::format("{}, frame {}, drawn onto the last {}", scene.name, frame,
                                  changed ? fmt::format("in {} boxes", changed->size()) : "whole"),
                      kept.read(), expected);
                check(fmt::format("{}, frame {}", scene.name, frame), renderer.capture(list, view(), size),
                      expected);
            } else if (frame + 1 < frames_drawn)
                renderer.draw(list, view(), size);
            else
                picture = renderer.capture(list, view(), size);
        }
        const auto file = folder / fmt::format("{}.png", scene.name);
        if (task == Task::write) {
            DiskStorage(folder).write(file.filename().string(), encode_png(picture));
        } else if (task == Task::compare) {
            const std::optional<Image> expected = read_png(file);
            if (expected && expected->width == picture.width && expected->height == picture.height) {
                check(scene.name, picture, *expected);
            } else {
                fmt::print("{}: no picture to compare with at {}\n", scene.name, file.string());
                ++failed;
            }
        }
    }
    if (task != Task::write) fmt::print("{} passed, {} failed\n", passed, failed);
    return failed ? 1 : 0;
}

} // namespace
} // namespace ossuvel

int main(int argc, char** argv) {
    using ossuvel::Task;
    const std::string_view task = argc > 1 ? argv[1] : "";
    if (argc == 3 && (task == "write" || task == "compare"))
        return ossuvel::run(task == "write" ? Task::write : Task::compare, argv[2]);
    if (argc == 2 && task == "keeping") return ossuvel::run(Task::compare_with_keeping_nothing, {});
    fmt::print(stderr, "scene-pictures write FOLDER | compare FOLDER | keeping\n");
    return 2;
}
