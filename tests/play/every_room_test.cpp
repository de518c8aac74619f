// Every room of the game, reached as a player reaches it and drawn by the real renderer.

#include <map>

#include <fmt/ranges.h>

#include "app/game.h"
#include "editor/register.h"
#include "engine/content_faults.h"
#include "engine/prelude.h"
#include "engine/registry.h"
#include "frontend/options/menu.h"
#include "play/whole_game.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

// Rooms that no player can ever enter, and why.
const std::map<Room, std::string_view> out_of_reach{
    {editor_room, "the sign-table editor's own room, which only the editor program opens"},
    {"TESTroom"_room, "an empty room for trying things out, which nothing in the game goes to"},
};

// Rooms that are meant to show nothing.
const std::map<Room, std::string_view> dark{
    {"gameexitroom"_room, "the last room, which only ends the program"},
};

// Watches every frame of a game: which rooms it entered, which of them showed a picture when the renderer
// drew their frames, and the content faults that each first met.
class RoomSurvey {
public:
    explicit RoomSurvey(TestGame& game) : game_(game) {
        game.watch_frames([this](Room room) { look_at(room); });
    }
    ~RoomSurvey() { game_.watch_frames({}); }

    // What is wrong with a room, or nothing.
    std::string verdict(Room room) const {
        if (!frames_.contains(room)) return "no path entered it";
        if (!shown_.contains(room) && !dark.contains(room)) return "it showed nothing";
        const auto faults = faults_.find(room);
        if (faults == faults_.end()) return {};
        return fmt::format("it drew with faults: {}", fmt::join(faults->second, "; "));
    }

private:
    // A room that shows nothing yet, as behind a fade from black, is looked at again now and then.
    static constexpr int frames_between_looks = 20;

    // More than the dark edges that the frame object lays over every room.
    static bool shows_something(const Image& picture) {
        const auto lit = std::ranges::count_if(picture.pixels, [](Rgba pixel) {
            return std::max({pixel.r, pixel.g, pixel.b}) > 40;
        });
        return lit * 100 > std::ssize(picture.pixels);
    }

    void look_at(Room room) {
        for (const std::string& fault : content_faults())
            if (known_faults_.insert(fault).second) faults_[room].push_back(fault);
        if (shown_.contains(room) || frames_[room]++ % frames_between_looks != 0) return;
        const Image picture = game_.picture();
        if (shows_something(picture)) shown_.insert(room);
    }

    TestGame& game_;
    std::map<Room, int> frames_;
    std::set<Room> shown_;
    std::set<std::string> known_faults_;
    std::map<Room, std::vector<std::string>> faults_;
};

// Long enough for a screen to fade in and take input.
constexpr int frames_to_look = 60;

// Presses a menu item, as often as it takes, until it leads to another screen.
void choose(TestGame& game, Kind item) {
    const Room here = current_room();
    game.wait(frames_to_look);
    for (int presses = 0; current_room() == here; ++presses) {
        ASSERT_LT(presses, frames_to_look) << item.name() << " in " << here.name();
        ASSERT_TRUE(exists(item)) << item.name() << " in " << here.name();
        game.click(*first(item));
    }
}

void open_options(TestGame& game) {
    game.until([] { return !frame_clock().paused(); });
    game.key(Key::escape);
    EXPECT_EQ(current_room(), options_hub_room);
}

// From the home, every screen of the options but the last question, and then a working day's surrender
// question. It ends at home.
void look_through_the_options(TestGame& game) {
    open_options(game);
    for (Kind item :
         {"optionsmain_helpbook"_kind, "optionshelp_back"_kind, "optionsmain_settings"_kind,
          "optionsSFX_controls"_kind, "optionsCONTROL_back"_kind, "optionsSFX_back"_kind,
          "optionsmain_mainmenugo"_kind, "optionsmainmenugo_no"_kind, "optionsmain_continue"_kind})
        ASSERT_NO_FATAL_FAILURE(choose(game, item));
    EXPECT_EQ(current_room(), "reaper_room1"_room);

    game.autoplay("playroom", frames_for_a_stage);
    open_options(game);
    for (Kind item : {"optionsmain_surrend"_kind, "optionssurrend_no"_kind, "optionsmain_continue"_kind})
        ASSERT_NO_FATAL_FAILURE(choose(game, item));
    EXPECT_EQ(current_room(), "playroom"_room);
    game.autoplay("reaper_room1", frames_for_a_stage);
}

void leave_the_game(TestGame& game) {
    open_options(game);
    for (Kind item : {"optionsmain_gameexit"_kind, "optionsreallyexit_yes"_kind})
        ASSERT_NO_FATAL_FAILURE(choose(game, item));
    EXPECT_EQ(current_room(), "gameexitroom"_room);
    game.wait(frames_to_look);
}

TEST(EveryRoom, IsEnteredAndDrawnByTheRenderer) {
    TestGame game;
    RoomSurvey survey(game);
    // Wherever the path breaks off, the rooms that it did reach are still judged.
    const auto walk = [&] {
        ASSERT_NO_FATAL_FAILURE(play_the_whole_game(game));
        ASSERT_NO_FATAL_FAILURE(look_through_the_options(game));
        leave_the_game(game);
    };
    EXPECT_NO_THROW(walk()) << "in " << current_room().name();

    for (Room room : game_registry().rooms()) {
        if (const auto reason = out_of_reach.find(room); reason != out_of_reach.end()) {
            EXPECT_EQ(survey.verdict(room), "no path entered it") << room.name() << ": " << reason->second;
            continue;
        }
        const std::string verdict = survey.verdict(room);
        EXPECT_EQ(verdict, "") << room.name() << ": " << verdict;
    }
}

} // namespace
} // namespace ossuvel
