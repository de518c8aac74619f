// The Windows build's zip, unpacked and played under Wine on a desktop of its own. scripts/windows runs
// these, naming the zip in OSSUVEL_WINDOWS_ZIP.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/ini.h"
#include "platform/disk_storage.h"
#include "platform/text_paths.h"
#include "support/desktop.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

constexpr const char* wine = "/usr/lib/wine/wine64";
constexpr const char* wine_server = "/usr/lib/wine/wineserver";

// The game's window is 640 x 480 pixels in the middle of the desktop, as on Linux, though Wine's display is
// set to 150%.
constexpr PixelBox game_window{80, 60, 640, 480};
constexpr PixelBox word_mark{180, 290, 440, 80}, play_button{276, 148, 24, 24};

// The title's still part: the Reaper, the word mark and the ribbon, in the window. Around it the ghosts bob,
// the lights twinkle and the prompt changes, on their own clocks.
constexpr PixelBox still_part{100, 70, 440, 280};
// In the still part, the titles may differ by this much: on average over every channel, in levels of 255,
// and in the share of pixels that differ plainly, by more than 32 levels. Two looks at the Linux title a
// few seconds apart differ by about 0.4 levels and 0.5% there, from the twinkles that cross it.
constexpr double title_tolerance = 1.5;
constexpr double title_changed_tolerance = 0.015;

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

constexpr int plain_difference = 32;

Difference difference(const Image& a, const Image& b) {
    double sum = 0;
    int changed = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba p = a.pixels[i], q = b.pixels[i];
        const int r = std::abs(p.r - q.r), g = std::abs(p.g - q.g), bl = std::abs(p.b - q.b);
        sum += r + g + bl;
        changed += std::max({r, g, bl}) > plain_difference;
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

// The title once its word mark has come down and the dust has settled, with the pointer out of the way:
// the still part of two looks half a second apart is as good as the same.
Image settled_title(const VirtualDesktop& desktop) {
    desktop.xdotool("mousemove 0 0");
    const auto look = [&] { return part_of(desktop.picture(), game_window); };
    Image title = look();
    EXPECT_TRUE(eventually([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Image later = look();
        const double change = difference(part_of(title, still_part), part_of(later, still_part)).mean;
        title = std::move(later);
        return change < title_tolerance;
    }));
    return title;
}

// Unpacked where the path has Cyrillic letters, for a Wine user whose name has them too.
class UnpackedGame {
public:
    UnpackedGame() {
        fs::create_directories(games());
        Process unzip(fmt::format("unzip -q '{}' -d '{}'", text_of_path(zip_file()), text_of_path(games())));
        if (unzip.wait() != 0) throw std::runtime_error("cannot unpack: " + unzip.output());
        // Wine's first process, which keeps the display for all that follow, must have none, so Wine is set
        // up and let end before the game starts.
        Process boot(fmt::format("env {} {} wineboot -i", environment(), wine));
        if (boot.wait() != 0) throw std::runtime_error("Wine does not start: " + boot.output());
        // Its display set to 150%, at which the game's window is still as many pixels as on Linux.
        Process scale(fmt::format(
            R"(env {} {} reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f)",
            environment(), wine));
        if (scale.wait() != 0) throw std::runtime_error("Wine takes no display scale: " + scale.output());
        wait_for_wine();
    }
    ~UnpackedGame() { wait_for_wine(); }
    UnpackedGame(const UnpackedGame&) = delete;
    UnpackedGame& operator=(const UnpackedGame&) = delete;

    // The sound goes to a file, as the samples that the game hands its sound card.
    std::string environment() const {
        std::string heard = "Z:" + text_of_path(heard_file());
        std::ranges::replace(heard, '/', '\\');
        return fmt::format(
            "WINEPREFIX='{}' USER='{}' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' "
            "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{}'",
            text_of_path(prefix()), user, heard);
    }

    // Of its stereo samples, the loudest second's root mean square: 0 for silence, and 1 at its loudest.
    double loudest_second_heard() const {
        std::ifstream file(heard_file(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        constexpr std::size_t a_second = 2 * 44100;
        double loudest = 0;
        for (std::size_t start = 0; start + a_second <= samples.size(); start += a_second) {
            double sum = 0;
            for (std::size_t i = start; i < start + a_second; ++i) sum += samples[i] * samples[i];
            loudest = std::max(loudest, std::sqrt(sum / a_second));
        }
        return loudest;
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

    void wait_for_wine() const { Process(fmt::format("env {} {} -w", environment(), wine_server)).wait(); }

    fs::path games() const { return folder_.path() / path_of_text("Игры"); }
    // SDL takes its name in the code page, so it has Latin letters alone.
    fs::path heard_file() const { return folder_.path() / "heard.raw"; }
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
    const Image title = settled_title(desktop);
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

    // A second copy finds the save folder locked, says so in a box, and leaves when that is closed. What it
    // prints reaches the file only as it ends.
    Process second = unpacked.start(desktop);
    EXPECT_TRUE(eventually([&] {
        desktop.xdotool("sleep 0.5 key Return");
        return second.has_ended();
    }));
    EXPECT_EQ(second.wait(), 1) << second.output();
    EXPECT_NE(second.output().find("already running"), std::string::npos) << second.output();

    // Closed as a player closes it, the game ends of itself.
    desktop.xdotool("key alt+F4");
    EXPECT_EQ(game.wait(), 0) << game.output();
    // The title's music is heard: at about a thirtieth of full scale, where silence would be nothing.
    EXPECT_GT(unpacked.loudest_second_heard(), 0.01);

    const VirtualDesktop linux_desktop(800, 600);
    Process linux_game = linux_desktop.start(build_folder() / "ossuvel");
    ASSERT_TRUE(eventually([&] { return share_of(linux_desktop.picture(), word_mark, is_bone) > 0.25; }));
    const Image linux_title = settled_title(linux_desktop);
    keep_picture(linux_title, "title-linux.png");
    const Difference apart = difference(part_of(title, still_part), part_of(linux_title, still_part));
    std::cout << fmt::format(
        "The titles' still parts differ by {:.2f} levels on average, and {:.3f}% of "
        "their pixels plainly\n",
        apart.mean, apart.changed * 100);
    EXPECT_LE(apart.mean, title_tolerance);
    EXPECT_LE(apart.changed, title_changed_tolerance);
}

} // namespace
} // namespace ossuvel
