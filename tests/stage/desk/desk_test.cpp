// The Reaper, his clock and his counter.

#include "engine/objects.h"
#include "engine/rooms.h"
#include "stage/desk/counter.h"
#include "stage/desk/reaper.h"
#include "stage/desk/table.h"
#include "stage/stage_fixture.h"

namespace ossuvel {
namespace {

using Reaper = QuietStage;
using Desk = QuietStage;

TEST_F(Reaper, SwingsAtAVerdictAndSettlesAgain) {
    open(2);
    judge_right(Destination::hell);
    // The swing may show either of two frames, so both are accepted here and both must be gone
    // afterwards.
    EXPECT_TRUE(reaper_pose_frame(reaper_pose::left) || reaper_pose_frame(reaper_pose::left2));
    until([] { return !reaper_pose_frame(reaper_pose::left) && !reaper_pose_frame(reaper_pose::left2); }, 30);
}

TEST_F(Reaper, KeepsHisClosingPose) {
    struct Closing {
        ReaperMood mood;
        Sprite asked;
        Sprite kept;
        // The lowest frame of the kept pose that may still show after the first 60 steps; it
        // catches a pose that starts over from its beginning.
        int earliest_frame;
    };
    open(2);
    for (const Closing& closing : {
             // The only case whose asked pose passes into another; the rest must hold the pose
             // they were given.
             Closing{ReaperMood::roundgood, reaper_pose::nice_start, reaper_pose::nice_cont, 0},
             Closing{ReaperMood::roundgood, reaper_pose::rest, reaper_pose::rest, 6},
             Closing{ReaperMood::roundbad, reaper_pose::panic1, reaper_pose::panic1, 4},
             Closing{ReaperMood::roundbad, reaper_pose::panic2, reaper_pose::panic2, 6},
             Closing{ReaperMood::roundbad, reaper_pose::cry1, reaper_pose::cry1, 5},
             Closing{ReaperMood::roundbad, reaper_pose::injured1, reaper_pose::injured1, 6},
             Closing{ReaperMood::roundbad, reaper_pose::arrested, reaper_pose::arrested, 7},
         }) {
        set_reaper_mood(closing.mood);
        pose_reaper(closing.asked);
        wait(60);
        // Any other pose yields no frame and counts as -1, so it fails even where the earliest
        // frame is 0. Waiting in the loop's step checks 200 successive states.
        for (int frame = 0; frame < 200; ++frame, wait())
            ASSERT_GE(reaper_pose_frame(closing.kept).value_or(-1), closing.earliest_frame)
                << closing.asked.name();
    }
    // Several closings in a row must not pile up pairs of glasses.
    EXPECT_LE(count<hero_reaper_rest_glasses>(), 1);
}

TEST_F(Reaper, CowersForAsLongAsTheSpiderHangs) {
    open(2);
    fate_cards().spider.on_reaper = true;
    pose_reaper(reaper_pose::spider701a);
    wait(400);
    EXPECT_TRUE(reaper_pose_frame(reaper_pose::spider701a));
    fate_cards().spider.on_reaper = false;
    wait(6);
    EXPECT_FALSE(reaper_pose_frame(reaper_pose::spider701a));
}

TEST_F(Reaper, OpensTheOptionsButNotDuringTheBriefing) {
    const auto right_click = [&] { click(first<hero_reaper>()->position, MouseButton::right); };
    // Measured from the camera's right and top edges, so the click follows the corner wherever the
    // view lies.
    const auto click_corner = [&] { click({camera().right - 60, camera().top + 40}); };
    stage(2);
    right_click();
    click_corner();
    EXPECT_EQ(current_room(), "playroom"_room);
    // The playroom becomes persistent when the options open over it, so false shows that both
    // clicks were ignored during the briefing.
    EXPECT_FALSE(is_room_persistent("playroom"_room));

    autoplay(ready_for_verdict);
    click_corner();
    EXPECT_TRUE(is_room_persistent("playroom"_room));
}

TEST_F(Desk, ThePanelCountsTheOvertimeAndARunnerCoversIt) {
    open(2);
    const hero_table& table = *first<hero_table>();
    EXPECT_FALSE(table.panel_number());
    // Overtime begins when the timer reaches its maximum; the panel then shows 10 and is down to 9
    // after another 60 steps.
    stage_state().stagetimer = stage_state().stagetimermax;
    wait(30);
    EXPECT_EQ(table.panel_number(), 10);
    wait(60);
    EXPECT_EQ(table.panel_number(), 9);
    // The runner's own number replaces the overtime on the panel, although the overtime has not
    // ended.
    create("hero_skor1"_kind, desk_spot);
    EXPECT_EQ(table.panel_number(), 3);
}

TEST_F(Desk, ARenewedFateOvertimeCountsUpToItsNewValue) {
    open(fate_stage);
    const hero_table& table = *first<hero_table>();
    // Eight into an overtime of ten leaves 2 on the panel.
    stage_state().stagetimer = stage_state().stagetimermax + 8;
    wait();
    EXPECT_EQ(table.panel_number(), 2);
    stage_state().stagetimer = stage_state().stagetimermax;
    // Renewed to 10, the number climbs instead of jumping: from 2 it has reached 5 after 6 steps,
    // and 20 more bring it to rest at 10.
    wait(6);
    EXPECT_EQ(table.panel_number(), 5);
    wait(20);
    EXPECT_EQ(table.panel_number(), 10);
}

TEST_F(Desk, TheCounterPadsWithZeros) {
    const auto reading = [](int stage, int served, int quota) {
        stage_state().current_stage = stage;
        stage_state().rightcount = served;
        stage_state().rightcountmax = quota;
        return hero_table_counter::reading();
    };
    // Served is padded to three digits and the quota to two. A count of 1000 no longer fits and
    // leaves three blanks, while the fate stage shows six digits and no quota.
    EXPECT_EQ(reading(1, 7, 5), "007/05");
    EXPECT_EQ(reading(1, 1000, 40), "   /40");
    EXPECT_EQ(reading(fate_stage, 123, 999999), "000123");
}

} // namespace
} // namespace ossuvel
