#include "support/desktop.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/geometry.h"
#include "engine/ini.h"
#include "engine/random.h"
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

// Leaves the title with a key, as a player does, until game select has been open long enough to leave its
// file of hints behind.
bool reaches_game_select(const VirtualDesktop& desktop, const DiskStorage& saves) {
    return eventually([&] {
        desktop.xdotool("mousemove 405 300 key a sleep 0.2");
        return saves.exists("globalhelpbuttons.ini");
    });
}

TEST(Desktop, WithoutADisplayOrItsDataTheGameSaysSoInOneLine) {
    const fs::path game = build_folder() / "ossuvel";
    expect_one_line_failure(fmt::format("env -i '{}'", game.string()), "ossuvel: no display");

    const TemporaryFolder elsewhere;
    fs::copy(game, elsewhere.path());
    expect_one_line_failure(elsewhere.path() / "ossuvel", "ossuvel: no data folder");
}

// The game's window is 640 x 480 in the middle of this desktop, and shows the room at half its size.
TEST(DesktopSoak, ARealKeyLeavesTheTitleAndARealClickTakesASlot) {
    constexpr PixelBox word_mark{180, 290, 440, 80}, play_button{276, 148, 24, 24};
    const VirtualDesktop desktop(800, 600);
    Process game = desktop.start(build_folder() / "ossuvel");
    const DiskStorage saves(desktop.save_folder());
    const auto shows_title = [&] { return share_of(desktop.picture(), word_mark, is_bone) > 0.25; };
    const auto shows_play_button = [&] { return share_of(desktop.picture(), play_button, is_green) > 0.25; };
    ASSERT_TRUE(eventually(shows_title)) << game.output();

    // Game select leaves this file behind once it has been open for half a second.
    ASSERT_TRUE(reaches_game_select(desktop, saves)) << game.output();
    EXPECT_TRUE(eventually([&] { return !shows_title(); }));
    EXPECT_FALSE(shows_play_button());

    desktop.xdotool("click 1");
    EXPECT_TRUE(eventually(shows_play_button));
    EXPECT_TRUE(eventually([&] {
        return IniDocument(saves.read("playersave.ini").value_or("")).get("savestatus", "200") == "2";
    }));
    EXPECT_EQ(game.end(), 0);
}

// The window's place on the desktop, as the X server has it.
PixelBox window_box(const VirtualDesktop& desktop) {
    Process tool = desktop.run("xdotool search --name '^Ossuvel$' getwindowgeometry --shell 2>/dev/null");
    tool.wait();
    const IniDocument geometry("[w]\n" + tool.output());
    const auto number = [&](const char* key) {
        return static_cast<int>(parse_number(geometry.get("w", key).value_or("")).value_or(-1));
    };
    return {number("X"), number("Y"), number("WIDTH"), number("HEIGHT")};
}

// The share of points, four pixels apart, at which a part of the desktop has nearly the colour of a picture,
// among those where either is lit: the dark of a night scene and its bands would be alike in any picture.
double likeness(const Image& screen, PixelBox part, const Image& picture) {
    if (part.width != picture.width || part.height != picture.height || part.x < 0 || part.y < 0 ||
        part.x + part.width > screen.width || part.y + part.height > screen.height)
        return 0;
    const auto lightness = [](Rgba pixel) { return pixel.r + pixel.g + pixel.b; };
    int alike = 0, points = 0;
    for (int y = 0; y < picture.height; y += 4) {
        for (int x = 0; x < picture.width; x += 4) {
            const Rgba a = screen.at(part.x + x, part.y + y), b = picture.at(x, y);
            if (lightness(a) < 60 && lightness(b) < 60) continue;
            ++points;
            alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 48;
        }
    }
    return points ? static_cast<double>(alike) / points : 0;
}

// What the game draws in: the picture that F12 takes, of the size of its drawable. A key pressed again while
// the last picture is being written takes one more, which may be written first, and the newest counts.
class Screenshots {
public:
    Screenshots(const VirtualDesktop& desktop, const DiskStorage& saves) : desktop_(desktop), saves_(saves) {}

    std::optional<Image> next() {
        const int before = newest();
        if (!eventually([&] {
                desktop_.xdotool("key F12 sleep 0.1");
                return newest() > before;
            }))
            return std::nullopt;
        return read_png(saves_.folder() / fmt::format("Ossuvel_{}.png", newest()));
    }

    // It follows the window within a few frames, and the window shows what it draws, whole and unzoomed: the
    // desktop's pixels in the window are nearly those of the screenshot, another frame of the same room. A
    // picture drawn for another size would show a part of the room there, or bands where there are none.
    void expect_drawn_at(Vec2 size) {
        EXPECT_TRUE(eventually([&] {
            const std::optional<Image> picture = next();
            if (!picture || Vec2(picture->width, picture->height) != size) return false;
            return likeness(desktop_.picture(), window_box(desktop_), *picture) > 0.6;
        })) << size.x
            << " x " << size.y;
    }

private:
    // The highest number of a screenshot, or 0.
    int newest() const {
        int number = 0;
        for (const std::string& name : saves_.list()) {
            if (name.starts_with("Ossuvel_") && name.ends_with(".png"))
                number = std::max(
                    number, static_cast<int>(parse_number(name.substr(8, name.size() - 12)).value_or(0)));
        }
        return number;
    }

    const VirtualDesktop& desktop_;
    const DiskStorage& saves_;
};

// A window manager that brings a window forward at a click passes the click on: a player who comes back to
// the game by clicking one of its buttons has pressed it, as in any other window on the desktop.
TEST(Desktop, TheClickThatBringsTheWindowBackCounts) {
    const VirtualDesktop desktop(800, 600);
    const Process manager = desktop.run("openbox");
    Process game = desktop.start(build_folder() / "ossuvel");
    const DiskStorage saves(desktop.save_folder());
    // The window lies as it does without one, framed above.
    constexpr PixelBox play_button{276, 148, 24, 24};
    const auto shows_play_button = [&] { return share_of(desktop.picture(), play_button, is_green) > 0.25; };
    ASSERT_TRUE(reaches_game_select(desktop, saves)) << game.output();

    // Another window takes the focus, beside the game's.
    const Process other = desktop.run("xmessage -geometry +0+0 note");
    ASSERT_TRUE(eventually([&] {
        Process tool = desktop.run("xdotool getwindowfocus getwindowname");
        tool.wait();
        return tool.output().starts_with("xmessage");
    }));
    EXPECT_FALSE(shows_play_button());
    desktop.xdotool("mousemove 405 300 sleep 0.3 mousedown 1 sleep 0.1 mouseup 1");
    EXPECT_TRUE(eventually(shows_play_button));
    EXPECT_EQ(game.end(), 0);
}

bool is_pink(Rgba pixel) {
    return pixel.r > 180 && pixel.b > 120 && pixel.g + 40 < pixel.r;
}

// A window that moves under a pointer that stays, as one that goes into full screen does, has the pointer
// over another part of its room: game select lights the coffin that lies under it now, and no longer the one
// that the pointer had last moved over.
TEST(Desktop, AWindowMovedUnderAStillPointerHoversWhereThePointerIs) {
    const VirtualDesktop desktop(800, 600);
    Process game = desktop.start(build_folder() / "ossuvel");
    const DiskStorage saves(desktop.save_folder());
    ASSERT_TRUE(reaches_game_select(desktop, saves)) << game.output();
    const auto lit_at = [&](int x) {
        return share_of(desktop.picture(), {x - 10, 200, 20, 60}, is_pink) > 0.3;
    };
    ASSERT_TRUE(eventually([&] { return lit_at(405); }));

    // A slot's width to the right: the slot on the left is under the pointer now.
    desktop.xdotool("search --name '^Ossuvel$' windowmove --sync %@ 160 60");
    EXPECT_TRUE(eventually([&] { return lit_at(405) && !lit_at(485); }));
    EXPECT_EQ(game.end(), 0);
}

// A display of its own, on which the game starts in full screen as its settings ask, and the pictures that
// it takes there.
struct FullScreenStart {
    FullScreenStart(int width, int height)
        : desktop(width, height),
          saves(desktop.save_folder()),
          screenshots(desktop, saves),
          middle(fmt::format("mousemove {} {}", width / 2, height / 2)) {
        fs::create_directories(desktop.save_folder());
        EXPECT_TRUE(DiskStorage(desktop.save_folder()).write("settings.ini", "[fullscreen]\nfullscreen=1\n"));
    }

    // Under the pointer, in the middle of the display: keys go to the window beneath it.
    Process start_game() const {
        desktop.xdotool(middle);
        return desktop.start(build_folder() / "ossuvel");
    }

    const VirtualDesktop desktop;
    const DiskStorage saves;
    Screenshots screenshots;
    const std::string middle;
};

bool is_in_a_window(const DiskStorage& saves) {
    return IniDocument(saves.read("settings.ini").value_or("")).get("fullscreen", "fullscreen") == "0";
}

// With no window manager nobody grants full screen, and the window stays as it was: 1280 x 960 in the middle
// of a 21:9 display. The game then draws the window's own picture, of the size of its screenshots, on the
// first start in full screen, once the window is really resized (to the display, and to a tile of a shape of
// its own, as a tiling window manager gives it), and back in a window.
TEST(Desktop, FullScreenThatIsNotGrantedShowsTheWholePictureInTheWindow) {
    FullScreenStart start(2560, 1080);
    auto& [desktop, saves, screenshots, middle] = start;
    Process game = start.start_game();
    // The title's word mark lies whole in the middle of the window, until a key leaves the title.
    EXPECT_TRUE(eventually([&] {
        return share_of(desktop.picture(), {840, 520, 880, 160}, is_bone) > 0.25;
    })) << game.output();

    screenshots.expect_drawn_at({1280, 960});

    desktop.xdotool("search --name Ossuvel windowmove %@ 0 0 windowsize --sync %@ 2560 1080");
    screenshots.expect_drawn_at({2560, 1080});
    desktop.xdotool("search --name Ossuvel windowmove %@ 300 200 windowsize --sync %@ 1900 700");
    screenshots.expect_drawn_at({1900, 700});

    desktop.xdotool("mousemove 1250 550 keydown alt key Return sleep 0.2 keyup alt");
    EXPECT_TRUE(eventually([&] { return is_in_a_window(saves); }));
    // Keys go to the window under the pointer, which the smaller window may have left.
    desktop.xdotool(middle);
    screenshots.expect_drawn_at({1280, 960});
    EXPECT_EQ(game.end(), 0);
}

// Full screen that was asked for while nobody could grant it is granted by a window manager that starts
// later, which would otherwise frame the window as any other: it takes the whole display, and the game draws
// for it.
TEST(Desktop, FullScreenAskedForBeforeAWindowManagerStartsIsGrantedByIt) {
    FullScreenStart start(1920, 1080);
    auto& [desktop, saves, screenshots, middle] = start;
    Process game = start.start_game();
    screenshots.expect_drawn_at({1280, 960});

    const Process manager = desktop.run("openbox");
    EXPECT_TRUE(eventually([&] { return window_box(desktop) == PixelBox{0, 0, 1920, 1080}; }));
    screenshots.expect_drawn_at({1920, 1080});
    EXPECT_EQ(game.end(), 0);
}

// A display lower than 960 pixels takes the smaller window. Nobody grants full screen here either, and the
// window, which asks for full screen as it first opens, must not keep the larger size, nor the corner at
// which the larger one was centred when it goes back to a window: it lies whole on the display throughout.
TEST(Desktop, AWindowThatIsNotGrantedFullScreenLiesWholeOnALowDisplay) {
    FullScreenStart start(1280, 800);
    auto& [desktop, saves, screenshots, middle] = start;
    const auto expect_whole_window = [&](std::string_view when) {
        screenshots.expect_drawn_at({960, 720});
        EXPECT_TRUE(eventually([&] { return window_box(desktop) == PixelBox{160, 40, 960, 720}; })) << when;
    };
    {
        Process game = start.start_game();
        expect_whole_window("in full screen");
        desktop.xdotool("keydown alt key Return sleep 0.2 keyup alt");
        EXPECT_TRUE(eventually([&] { return is_in_a_window(saves); })) << game.output();
        expect_whole_window("back in a window");
        desktop.xdotool("keydown alt key Return sleep 0.2 keyup alt");
        EXPECT_TRUE(eventually([&] { return !is_in_a_window(saves); }));
        EXPECT_EQ(game.end(), 0);
    }
    Process game = start.start_game();
    expect_whole_window("on the next start");
    EXPECT_EQ(game.end(), 0);
}

TEST(Desktop, TheInstalledGameRunsWithoutASoundCardAndAnswersItsKeys) {
    const TemporaryFolder prefix;
    Process install(
        fmt::format("cmake --install '{}' --prefix '{}'", build_folder().string(), prefix.path().string()));
    ASSERT_EQ(install.wait(), 0) << install.output();

    // The desktop's menu starts the installed program and finds its icon in the icon theme.
    const std::string entry =
        DiskStorage(prefix.path() / "share/applications").read("ossuvel.desktop").value();
    const std::string program = (prefix.path() / "bin/ossuvel").string();
    EXPECT_NE(entry.find(fmt::format("\nExec=\"{}\"\n", program)), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=ossuvel\n"), std::string::npos) << entry;
    for (const int size : {32, 64, 128, 256}) {
        const auto icon =
            read_png(prefix.path() / fmt::format("share/icons/hicolor/{0}x{0}/apps/ossuvel.png", size));
        ASSERT_TRUE(icon) << size;
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
    }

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

// Deleted while the game runs, the save folder comes back whole with the next save, which here is full
// screen.
TEST(Desktop, ASaveFolderDeletedWhileTheGamePlaysComesBackWhole) {
    const VirtualDesktop desktop(800, 600);
    Process game = desktop.start(build_folder() / "ossuvel");
    const DiskStorage saves(desktop.save_folder());
    ASSERT_TRUE(reaches_game_select(desktop, saves)) << game.output();
    // The saves, once game select has made its own.
    std::map<std::string, std::string> files;
    EXPECT_TRUE(eventually([&] {
        std::map<std::string, std::string> now;
        for (const std::string& name : saves.list()) {
            if (name.ends_with(".ini")) now[name] = saves.read(name).value();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return std::exchange(files, now) == now && now.contains("settings.ini");
    }));

    fs::remove_all(saves.folder());
    EXPECT_TRUE(eventually([&] {
        if (!saves.exists("settings.ini"))
            desktop.xdotool("keydown alt key Return sleep 0.2 keyup alt sleep 0.3");
        return std::ranges::all_of(files, [&](const auto& file) { return saves.exists(file.first); });
    }));
    for (const auto& [name, contents] : files) {
        if (name != "settings.ini") {
            EXPECT_EQ(saves.read(name), contents) << name;
        }
    }
    EXPECT_EQ(game.end(), 0);
}

// Whole files only: a torn write would leave an empty file, a cut-off picture or a document that does not
// read back as the one written.
void expect_whole_files(const DiskStorage& saves) {
    for (const std::string& name : saves.list()) {
        const std::string contents = saves.read(name).value();
        if (name.ends_with(".png")) {
            EXPECT_TRUE(read_png(saves.folder() / name)) << name;
        } else if (name.ends_with(".ini")) {
            EXPECT_FALSE(contents.empty()) << name;
            EXPECT_EQ(IniDocument(contents).text(), contents) << name;
        }
    }
}

bool holds_temporary_files(const DiskStorage& saves) {
    for (const auto& entry : fs::directory_iterator(saves.folder()))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

// F12 takes a screenshot and counts it in a save file, so a held F12 keeps the game writing both while it is
// killed at random moments, again and again.
TEST(DesktopSoak, AGameKilledWhileItSavesLeavesWholeFilesAndLosesNoCount) {
    const VirtualDesktop desktop(800, 600);
    const DiskStorage saves(desktop.save_folder());
    const auto screenshots = [&] {
        const IniDocument counter(saves.read("scrsht.ini").value_or(""));
        return parse_number(counter.get("scr", "sht").value_or("0")).value_or(0);
    };
    const auto start_writing = [&](Process& game) {
        return eventually([&, before = screenshots()] {
                   desktop.xdotool("mousemove 400 300 key F12 sleep 0.05");
                   return screenshots() > before;
               }) ||
               (ADD_FAILURE() << game.output(), false);
    };

    Random random(7);
    int torn_writes = 0;
    for (int kill = 0; kill < 20; ++kill) {
        Process game = desktop.start(build_folder() / "ossuvel");
        ASSERT_TRUE(start_writing(game));
        // The start swept away what the killed writer left, and the game's own writes are soon done.
        EXPECT_TRUE(eventually([&] { return !holds_temporary_files(saves); }));
        const double counted = screenshots();
        const Process held(
            fmt::format("env DISPLAY={} xdotool key --repeat 1000 --delay 5 F12", desktop.display()));
        std::this_thread::sleep_for(std::chrono::milliseconds(random.integer(0, 300)));
        EXPECT_EQ(game.kill(), -1);
        expect_whole_files(saves);
        EXPECT_GE(screenshots(), counted);
        torn_writes += holds_temporary_files(saves);
    }
    std::cout << torn_writes << " of 20 kills fell in the middle of a write\n";
}

} // namespace
} // namespace ossuvel
