#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "engine/catalog.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/view.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "platform/renderer.h"
#include "playtest/playtest.h"
#include "playtest/report.h"
#include "support/desktop.h"

namespace ossuvel {
namespace {

using namespace std::chrono_literals;

// The desktop draws nothing while its window is hidden, and only some frames while it is in the background,
// and that must leave the game as it would be.
TEST(HiddenWindow, DrawingTheFramesOrNotLeavesTheGameTheSame) {
    const GlWindow window(GlWindow::Place::offscreen, {1, 1});
    std::vector<std::string> reports;
    for (const int drawn_every : {1, 6, 0}) {
        Playtest game;
        Renderer renderer(find_data_folder(), catalog());
        game.stage(3);
        for (int frame = 0; frame < 600; ++frame) {
            game.autoplay([next = run_clock().frames + 1] { return run_clock().frames >= next; });
            if (drawn_every > 0 && frame % drawn_every == 0)
                renderer.draw(game.engine().draw_list(), view(), {640, 480});
        }
        reports.push_back(
            fmt::format("{} frames\n{}\n{}", run_clock().frames, state_report(), objects_report()));
    }
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_EQ(reports[0], reports[2]);
}

// Whether the condition comes to hold within that long.
bool within(std::chrono::milliseconds time, const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

// How many frames the game has shown, as the frame probe counts them.
std::size_t frames_in(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) / sizeof(std::int64_t) : 0;
}

// The game in a window of its own, on a desktop with a window manager or without one, with the frame probe
// counting the frames that it shows.
struct ProbedGame {
    explicit ProbedGame(bool managed)
        : manager(desktop.run(managed ? "openbox" : "true")),
          game(desktop.start(build_folder() / "ossuvel",
                             fmt::format("LD_PRELOAD='{}' OSSUVEL_FRAME_PROBE_FD=9", probe().string()),
                             fmt::format("9>'{}'", frames.string()))),
          saves(desktop.save_folder()) {}
    static std::filesystem::path probe() { return build_folder() / "frame-probe.so"; }
    std::size_t shown() const { return frames_in(frames); }

    const VirtualDesktop desktop{800, 600};
    const Process manager;
    const TemporaryFolder folder;
    const std::filesystem::path frames = folder.path() / "frames";
    Process game;
    const DiskStorage saves;
};

// The body, once on a bare X server and once under a window manager, with the game started and showing.
void with_and_without_a_manager(const char* bare, const char* managed,
                                const std::function<void(bool, ProbedGame&)>& body) {
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager ? managed : bare);
        ProbedGame run(manager);
        ASSERT_TRUE(eventually([&] { return run.shown() > 0; })) << run.game.output();
        body(manager, run);
    }
}

// Hidden, the window is not drawn in, and yet the game goes on: game select, entered just before, leaves
// its file behind half a second later. Shown again, it is drawn in again. With a window manager the window
// is minimised; without one it can only be unmapped.
TEST(HiddenWindow, IsNotDrawnInWhileTheGameGoesOn) {
    if (!std::filesystem::exists(ProbedGame::probe())) GTEST_SKIP() << "no frame probe beside the tests";
    with_and_without_a_manager(
        "unmapped", "minimised by a window manager", [](bool managed, ProbedGame& run) {
            // A key leaves the title once it is up, and the window is hidden at once.
            const std::string hide = managed ? "windowminimize" : "windowunmap";
            const std::string show = managed ? "windowactivate" : "windowmap";
            std::size_t shown = 0;
            bool left_title = false;
            for (int tries = 0; tries < 20 && !left_title; ++tries) {
                run.desktop.xdotool("search --name ^Ossuvel$ " + show +
                                    " sleep 0.5 mousemove 405 300 key a search --name ^Ossuvel$ " + hide);
                std::this_thread::sleep_for(200ms); // for a frame that was being drawn to be shown
                shown = run.shown();
                left_title = within(3s, [&] { return run.saves.exists("globalhelpbuttons.ini"); });
            }
            ASSERT_TRUE(left_title) << run.game.output();
            std::this_thread::sleep_for(500ms);
            EXPECT_EQ(run.shown(), shown);

            run.desktop.xdotool("search --name ^Ossuvel$ " + show);
            EXPECT_TRUE(eventually([&] { return run.shown() > shown + frames_per_second; }));
            EXPECT_EQ(run.game.end(), 0);
        });
}

// With another window given the focus, the game goes on, game select leaving its file behind as it does
// half a second after it was entered, and its picture still moves, though a few times a second rather than
// sixty. Given the focus again, it is shown sixty times a second again.
TEST(UnfocusedWindow, GoesOnAndIsShownAFewTimesASecond) {
    if (!std::filesystem::exists(ProbedGame::probe())) GTEST_SKIP() << "no frame probe beside the tests";
    with_and_without_a_manager("without one", "with a window manager", [](bool managed, ProbedGame& run) {
        // In a corner, clear of the game's window, so that nothing of the game's is uncovered or drawn again.
        const Process other = run.desktop.run("xmessage -geometry 60x20+0+0 -title elsewhere .");
        const std::string focus = managed ? "windowactivate" : "windowfocus";
        bool left_title = false;
        for (int tries = 0; tries < 20 && !left_title; ++tries) {
            run.desktop.xdotool("search --name ^Ossuvel$ " + focus +
                                " sleep 0.5 mousemove 405 300 key a search --sync --name ^elsewhere$ " +
                                focus);
            left_title = within(3s, [&] { return run.saves.exists("globalhelpbuttons.ini"); });
        }
        ASSERT_TRUE(left_title) << run.game.output();
        // In the background it is shown ten times a second at most, and a loaded machine shows fewer.
        constexpr std::size_t most_a_second = 10;
        std::this_thread::sleep_for(200ms);
        const std::size_t unfocused = run.shown();
        std::this_thread::sleep_for(2s);
        const std::size_t shown = run.shown() - unfocused;
        EXPECT_GE(shown, 2U);
        EXPECT_LE(shown, 2 * most_a_second + 2);

        // Given the focus again, it is shown as often as the machine can, which even a loaded one keeps at
        // more than twice that: thirty a second, where it shows sixty.
        run.desktop.xdotool("search --name ^Ossuvel$ " + focus);
        std::this_thread::sleep_for(200ms);
        const std::size_t focused = run.shown();
        std::this_thread::sleep_for(1s);
        EXPECT_GT(run.shown() - focused, 2 * most_a_second);
        EXPECT_EQ(run.game.end(), 0);
    });
}

} // namespace
} // namespace ossuvel
