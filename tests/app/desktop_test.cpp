#include "support/desktop.h"

#include <gtest/gtest.h>

#include "engine/ini.h"
#include "platform/disk_storage.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

void expect_one_line_failure(const std::string& command, std::string_view complaint) {
    Process game(command);
    EXPECT_EQ(game.wait(), 1);
    const std::string said = game.output();
    EXPECT_TRUE(said.starts_with(complaint)) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(Desktop, WithoutADisplayOrItsDataTheGameSaysSoInOneLine) {
    const fs::path game = build_folder() / "ossuvel";
    expect_one_line_failure(fmt::format("env -i '{}'", game.string()), "ossuvel: no display");

    const TemporaryFolder elsewhere;
    fs::copy(game, elsewhere.path());
    expect_one_line_failure(elsewhere.path() / "ossuvel", "ossuvel: no data folder");
}

// The share of the pixels in a box that are of some colour.
double share_of(const Image& picture, PixelBox box, bool (*matches)(Rgba)) {
    int matching = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) matching += matches(picture.at(x, y));
    return static_cast<double>(matching) / (box.width * box.height);
}

bool is_bone(Rgba pixel) {
    return pixel.r > 200 && pixel.g > 170 && pixel.b > 120;
}

bool is_green(Rgba pixel) {
    return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30;
}

// The game's window is 640 x 480 in the middle of this desktop, and shows the room at half its size.
TEST(DesktopSoak, ARealKeyLeavesTheTitleAndARealClickTakesASlot) {
    constexpr PixelBox word_mark{180, 290, 440, 80}, play_button{270, 142, 36, 36};
    const VirtualDesktop desktop(800, 600);
    Process game = desktop.start(build_folder() / "ossuvel");
    const DiskStorage saves(desktop.save_folder());
    const auto shows_title = [&] { return share_of(desktop.picture(), word_mark, is_bone) > 0.25; };
    const auto shows_play_button = [&] { return share_of(desktop.picture(), play_button, is_green) > 0.25; };
    ASSERT_TRUE(eventually(shows_title)) << game.output();

    // Game select leaves this file behind once it has been open for half a second.
    ASSERT_TRUE(eventually([&] {
        desktop.xdotool("mousemove 405 300 key a sleep 0.2");
        return saves.exists("globalhelpbuttons.ini");
    }));
    EXPECT_TRUE(eventually([&] { return !shows_title(); }));
    EXPECT_FALSE(shows_play_button());

    desktop.xdotool("click 1");
    EXPECT_TRUE(eventually(shows_play_button));
    EXPECT_TRUE(eventually([&] {
        return IniDocument(saves.read("playersave.ini").value_or("")).get("savestatus", "200") == "2";
    }));
    EXPECT_EQ(game.end(), 0);
}

TEST(Desktop, TheInstalledGameRunsWithoutASoundCardAndAnswersItsKeys) {
    const TemporaryFolder prefix;
    Process install(
        fmt::format("cmake --install '{}' --prefix '{}'", build_folder().string(), prefix.path().string()));
    ASSERT_EQ(install.wait(), 0) << install.output();

    const VirtualDesktop desktop(800, 600);
    Process game = desktop.start(prefix.path() / "bin/ossuvel");
    const DiskStorage saves(desktop.save_folder());
    ASSERT_TRUE(eventually([&] {
        desktop.xdotool("mousemove 400 300 key F12 sleep 0.2");
        return saves.exists("Ossuvel_1.png");
    })) << game.output();
    EXPECT_EQ(read_png(saves.folder() / "Ossuvel_1.png").value().width, 640);

    const std::optional<std::string> settings = saves.read("settings.ini");
    desktop.xdotool("keydown alt key Return sleep 0.2 keyup alt");
    EXPECT_TRUE(eventually([&] { return saves.read("settings.ini") != settings; }));
    EXPECT_EQ(game.end(), 0);
}

} // namespace
} // namespace ossuvel
