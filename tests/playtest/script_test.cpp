/*
 * Feeds playtest scripts to run_playtest() as text and checks the exit status, the reports and the
 * error messages. run() gives each script its own streams, so nothing printed by one run reaches
 * the next. The test of shots also reads the files left on disk, and the last test drives a
 * Playtest directly to look at the input frame by frame.
 */
#include "playtest/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/input.h"
#include "engine/names.h"
#include "platform/image.h"
#include "playtest/playtest.h"
#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

struct Outcome {
    int status;
    std::string out, errors;
};

Outcome run(const std::string& script, const std::vector<std::string>& arguments = {}) {
    std::istringstream in(script);
    std::ostringstream out, errors;
    const int status = run_playtest(arguments, in, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(PlaytestScript, EachInputIsOneFrameAndTheReportsKeepTheirForm) {
    // Frame 8 is the 3 of the wait plus one each for key, pad, click, rclick and move. The blank
    // line, focus and an until whose room is already current add none.
    const Outcome outcome =
        run("wait 3\n\nkey a\npad x\nclick 1 2\nrclick 1 2\nmove 3 4\nfocus on\nuntil init_room "
            "0\nstate\nobjects\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(
        outcome.out.starts_with("room=init_room frame=8 current_stage=0 gamepause=0 stage_end=0 "
                                "stagetimer=0.00 rightcount=0 hellhealth=3 "
                                "heavenhealth=3 purgatoryhealth=3 mode_catastrofa=0 money=0 target=none "
                                "p_where=none\nopt_delta_time 0 0\n"))
        << outcome.out;
}

TEST(PlaytestScript, AnErrorNamesItsLineAndEndsTheRun) {
    for (const std::string line :
         {"dance", "wait", "wait 1x", "wait -1", "wait 1 2", "key nope", "until nothing",
          "until loadingroom 5", "load 7", "stage 51", "stage 100 9", "next nobody", "room nowhere",
          "hold pad z 3", "hold nose 3", "hold key a"}) {
        const Outcome outcome = run("wait 1\n" + line + "\nstate\n");
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_TRUE(outcome.errors.starts_with("playtest: line 2: ")) << outcome.errors;
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_EQ(run("", {"--date", "2026-13-01"}).status, 1);
}

TEST(PlaytestScript, AShotIsAsLargeAsTheSystemsScreenAndSavesGoWhereTheyAreTold) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "shot.png";
    // Both calls write the same file, so the width has to be read right after its run.
    const auto shot_width = [&](const std::string& system) {
        run("wait 2\nshot " + file, {"--saves", folder.path(), "--display", "800x400", "--system", system});
        return read_png(file).value().width;
    };
    // The display is the same 800x400 both times; only the system differs.
    EXPECT_EQ(shot_width("linux"), 640);
    EXPECT_EQ(shot_width("android"), 800);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.ini"));

    const std::string wide = folder.path() / "wide.png";
    // No display size is given here, so 1920x1080 is what full screen uses by itself.
    EXPECT_EQ(run("room apocalypseroom\nwait 2\nshot " + wide, {"--fullscreen"}).status, 0);
    const Image picture = read_png(wide).value();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(1920, 1080));
}

// The board settles a day that may be played, never one beyond the calendar or still locked.
TEST(PlaytestScript, TheStageEndBoardWithNoStagePlayedShowsTheNewestOpenDay) {
    // Once from a fresh start and once by way of a loaded slot and game select; neither has played
    // a stage.
    for (const std::string way_in : {"", "load 100\nroom gameselectroom\nwait 5\n"}) {
        const Outcome outcome = run(way_in + "room stageendroom\nwait 3\nstate\n");
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_TRUE(outcome.out.starts_with("room=stageendroom ")) << outcome.out;
        // The blanks around it keep 1 from matching 10 or 21.
        EXPECT_NE(outcome.out.find(" current_stage=1 "), std::string::npos) << outcome.out;
    }
}

// A held button is down at the end of each of its frames, and up in the next.
TEST(PlaytestScript, AHeldButtonStaysDownForItsFrames) {
    Playtest game;
    game.wait();
    std::vector<bool> held;
    // Called for each frame from here on: three times during hold() and once in the wait after it,
    // which gives the four values expected below.
    game.watch_frames(
        [&](Room) { held.push_back(input().standard_pad.buttons.held(PadButton::right_shoulder)); });
    game.hold(PadButton::right_shoulder, 3);
    game.wait();
    EXPECT_EQ(held, (std::vector{true, true, true, false}));
}

} // namespace
} // namespace ossuvel
