// Two copies of the game on one save folder would each write its own saves over the other's.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/disk_storage.h"
#include "support/desktop.h"

namespace ossuvel {
namespace {

std::map<std::string, std::string> files_in(const DiskStorage& saves) {
    std::map<std::string, std::string> files;
    for (const std::string& name : saves.list()) files[name] = saves.read(name).value_or("");
    return files;
}

// The game's own window, or else a message box: one named as the game is, but without the game's class.
std::string window_named_ossuvel(const VirtualDesktop& desktop, bool the_games) {
    Process windows(fmt::format("env DISPLAY={} xwininfo -root -tree", desktop.display()));
    windows.wait();
    std::istringstream lines(windows.output());
    std::string id, line;
    while (std::getline(lines, line)) {
        const bool named = line.find("\"Ossuvel\":") != std::string::npos;
        if (!named || (line.find("\"ossuvel\"") != std::string::npos) != the_games) continue;
        std::istringstream(line) >> id;
        return id;
    }
    return "";
}

TEST(Desktop, ASecondCopyOnTheSameSavesSaysThatTheGameRunsAndTouchesNoFile) {
    const VirtualDesktop desktop(800, 600);
    const DiskStorage saves(desktop.save_folder());
    Process first = desktop.start(build_folder() / "ossuvel");
    ASSERT_TRUE(eventually([&] { return saves.exists("settings.ini"); })) << first.output();
    const auto before = files_in(saves);

    Process second = desktop.start(build_folder() / "ossuvel");
    std::string box;
    ASSERT_TRUE(eventually([&] { return !(box = window_named_ossuvel(desktop, false)).empty(); }))
        << second.output();
    // A key sent before the box takes input is lost, so it is pressed again until the box has gone.
    int presses = 0;
    ASSERT_TRUE(eventually([&] {
        if (second.has_ended()) return true;
        if (presses++ % 25 == 0) {
            try {
                desktop.xdotool(fmt::format("windowfocus {} key Return", box));
            } catch (const std::runtime_error&) { // the box went as it was pressed
            }
        }
        return false;
    })) << second.output();
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(second.output(), "ossuvel: the game is already running\n");

    // Without a display, before it would find none.
    Process blind(fmt::format("env -i XDG_DATA_HOME='{}' '{}'", desktop.save_folder().parent_path().string(),
                              (build_folder() / "ossuvel").string()));
    EXPECT_EQ(blind.wait(), 1);
    EXPECT_EQ(blind.output(), "ossuvel: the game is already running\n");

    EXPECT_EQ(files_in(saves), before);
    EXPECT_EQ(first.end(), 0);

    // The lock went with the first.
    Process next = desktop.start(build_folder() / "ossuvel");
    EXPECT_TRUE(eventually([&] { return !window_named_ossuvel(desktop, true).empty(); })) << next.output();
    EXPECT_EQ(next.end(), 0);
}

} // namespace
} // namespace ossuvel
