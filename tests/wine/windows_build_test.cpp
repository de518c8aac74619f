// The Windows build's zip, unpacked and played under Wine on a desktop of its own. scripts/windows runs
// these, naming the zip in OSSUVEL_WINDOWS_ZIP.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ini.h"
#include "platform/disk_storage.h"
#include "platform/text_paths.h"
#include "support/desktop.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

constexpr const char* wine = "/usr/lib/wine/wine64";

// The game's window is 640 x 480 in the middle of the desktop, as on Linux.
constexpr PixelBox game_window{80, 60, 640, 480};
constexpr PixelBox word_mark{180, 290, 440, 80}, play_button{270, 142, 36, 36};

// The two titles are drawn by different OpenGL drivers, and the logo's sparkle never stands still, so
// pictures a few frames apart may part by this much: on average over the whole window, and in the share
// of pixels that differ plainly at all.
constexpr double title_tolerance = 2.0;           // in levels of 255, mean of every channel
constexpr double title_changed_tolerance = 0.005; // share of pixels whose channels differ by over 32

Image part_of(const Image& picture, PixelBox box) {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) part.at(x, y) = picture.at(box.x + x, box.y + y);
    return part;
}

struct Difference {
    double mean = 0;
    double changed = 0;
};

Difference difference(const Image& a, const Image& b) {
    double sum = 0;
    int changed = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba p = a.pixels[i], q = b.pixels[i];
        const int r = std::abs(p.r - q.r), g = std::abs(p.g - q.g), bl = std::abs(p.b - q.b);
        sum += r + g + bl;
        changed += std::max({r, g, bl}) > 32;
    }
    const double count = static_cast<double>(a.pixels.size());
    return {sum / (3 * count), changed / count};
}

fs::path zip_file() {
    const char* zip = std::getenv("OSSUVEL_WINDOWS_ZIP");
    if (!zip) throw std::runtime_error("OSSUVEL_WINDOWS_ZIP names no zip");
    return zip;
}

// Left beside the zip, to be looked at.
void keep_picture(const Image& picture, std::string_view name) {
    DiskStorage(zip_file().parent_path()).write(name, encode_png(picture));
}

// Unpacked where the path has Cyrillic letters, for a Wine user whose name has them too.
class UnpackedGame {
public:
    UnpackedGame() {
        fs::create_directories(games());
        Process unzip(fmt::format("unzip -q '{}' -d '{}'", text_of_path(zip_file()), text_of_path(games())));
        if (unzip.wait() != 0) throw std::runtime_error("cannot unpack: " + unzip.output());
        Process boot(fmt::format("env {} {} wineboot -i", environment(), wine));
        if (boot.wait() != 0) throw std::runtime_error("Wine does not start: " + boot.output());
    }

    std::string environment() const {
        return fmt::format(
            "WINEPREFIX='{}' USER='{}' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' "
            "SDL_AUDIODRIVER=none",
            text_of_path(prefix()), user);
    }

    Process start(const VirtualDesktop& desktop) const {
        return desktop.run(fmt::format("{} {} '{}'", environment(), wine,
                                       text_of_path(games() / "Ossuvel" / "ossuvel.exe")));
    }

    // The user's local application data folder.
    fs::path save_folder() const {
        return prefix() / "drive_c/users" / path_of_text(user) / "AppData/Local/ossuvel";
    }

private:
    static constexpr std::string_view user = "Иван";

    fs::path games() const { return folder_.path() / path_of_text("Игры"); }
    fs::path prefix() const { return folder_.path() / "wine"; }

    TemporaryFolder folder_;
};

TEST(WindowsBuild, TheZipsGameShowsTheTitleAsOnLinuxTakesAKeyAndAClickAndSaves) {
    const UnpackedGame unpacked;
    const VirtualDesktop desktop(800, 600);
    const DiskStorage saves(unpacked.save_folder());
    const auto shows_title = [&] { return share_of(desktop.picture(), word_mark, is_bone) > 0.25; };
    const auto shows_play_button = [&] { return share_of(desktop.picture(), play_button, is_green) > 0.25; };

    Process game = unpacked.start(desktop);
    ASSERT_TRUE(eventually(shows_title)) << game.output();
    const Image title = part_of(desktop.picture(), game_window);
    keep_picture(title, "title-windows.png");

    // Game select leaves this file behind once it has been open for half a second.
    ASSERT_TRUE(eventually([&] {
        desktop.xdotool("mousemove 405 300 key a sleep 0.2");
        return saves.exists("globalhelpbuttons.ini");
    })) << game.output();
    EXPECT_TRUE(eventually([&] { return !shows_title(); }));
    desktop.xdotool("click 1");
    EXPECT_TRUE(eventually(shows_play_button));
    EXPECT_TRUE(eventually([&] {
        return IniDocument(saves.read("playersave.ini").value_or("")).get("savestatus", "200") == "2";
    }));
    EXPECT_TRUE(saves.exists("settings.ini")) << text_of_path(saves.folder());

    // Closed as a player closes it, the game ends of itself.
    desktop.xdotool("key alt+F4");
    EXPECT_EQ(game.wait(), 0) << game.output();

    const VirtualDesktop linux_desktop(800, 600);
    Process linux_game = linux_desktop.start(build_folder() / "ossuvel");
    ASSERT_TRUE(eventually([&] { return share_of(linux_desktop.picture(), word_mark, is_bone) > 0.25; }));
    const Image linux_title = part_of(linux_desktop.picture(), game_window);
    keep_picture(linux_title, "title-linux.png");
    const Difference apart = difference(title, linux_title);
    std::cout << fmt::format("The titles differ by {:.2f} levels on average, {:.3f}% of pixels plainly\n",
                             apart.mean, apart.changed * 100);
    EXPECT_LE(apart.mean, title_tolerance);
    EXPECT_LE(apart.changed, title_changed_tolerance);
}

} // namespace
} // namespace ossuvel
