#include "support/desktop.h"

#include <gtest/gtest.h>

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

TEST(Desktop, ARealKeyAndClickChangeThePictureWhereTheyShould) {
    constexpr Rgba grey{128, 128, 128, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
    const VirtualDesktop desktop(800, 600);
    Process probe = desktop.start(build_folder() / "ossuvel-probe");
    const auto shows = [&](int x, int y, Rgba color) {
        return eventually([&] { return desktop.picture().at(x, y) == color; });
    };
    ASSERT_TRUE(shows(80, 60, grey) && shows(719, 539, grey)) << probe.output();

    desktop.xdotool("mousemove 600 150 key a");
    EXPECT_TRUE(shows(600, 150, red));
    desktop.xdotool("click 1 mousemove 100 100");
    EXPECT_TRUE(shows(600, 150, white));
    desktop.xdotool("key Escape");
    EXPECT_EQ(probe.wait(), 0);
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
