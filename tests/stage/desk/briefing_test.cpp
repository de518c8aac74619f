/*
 * Runs stages up to and through their opening briefing, and checks that it holds the clock and the
 * clients back, pages on presses and cleans up after itself. Further tests count the pages that a
 * day gets, measure the page texts against the space for them and look for the drawn help figure.
 */
#include "stage/desk/briefing.h"

#include "engine/engine.h"
#include "engine/objects.h"
#include "shell/pad_prompts.h"
#include "shell/texts.h"
#include "stage/stage_fixture.h"
#include "state/frame_clock.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using Briefing = QuietStage;

// Valid only while a briefing exists, since the first opt_dialog1 is dereferenced unchecked; fetch
// it anew after each stage change.
const Typewriter& briefing() {
    return first<opt_dialog1>()->text();
}

TEST_F(Briefing, HoldsTheStageUntilItsLastPageIsPressedAway) {
    stage(2);
    wait(30);
    // The first press only completes the text being typed; the next one turns the page.
    key('w');
    EXPECT_EQ(briefing().page(), 0);
    EXPECT_FALSE(briefing().typing());
    click({1000, 700});
    EXPECT_EQ(briefing().page(), 1);

    wait(600);
    EXPECT_EQ(stage_state().stagetimer, 0);
    EXPECT_FALSE(desk_occupant());

    key('w');
    until(ready_for_verdict, 200);
    EXPECT_FALSE(exists<startlevel_death>());
    EXPECT_FALSE(frame_clock().paused());
}

// Paged by the keyboard, it leaves no pad glyph behind to stand over the stage that it opens.
TEST_F(Briefing, TakesItsPadGlyphAlongWhenItEnds) {
    use_pad();
    stage(2);
    wait(30);
    ASSERT_TRUE(exists<help_gamepad_button>());
    while (exists<opt_dialog1>()) {
        key('w');
        wait(5);
    }
    EXPECT_FALSE(exists<help_gamepad_button>());
}

TEST_F(Briefing, AddsTutorialPagesOnlyWhileTheyAreNews) {
    const auto extra_pages = [&](int number) {
        stage(number);
        // Rows count from 0, so stage 43 has its own pages in row 42; whatever exceeds them is
        // tutorial.
        return std::ssize(briefing().pages()) - tr_text_brief_death.row_length(number - 1);
    };
    EXPECT_EQ(extra_pages(43), 3);
    // The same stage again adds nothing, because its first showing used up the news.
    EXPECT_EQ(extra_pages(43), 0);
    store(saves::firstcrate, Encounter::met);
    // Having met a crate is not enough to drop its pages; they go once it is mastered.
    EXPECT_EQ(extra_pages(15), 3);
    store(saves::firstcrate, Encounter::mastered);
    EXPECT_EQ(extra_pages(15), 0);
}

TEST_F(Briefing, EndsAtOnceWithoutPages) {
    open(2);
    // One past the last stage has no briefing row, so the dialogue must remove itself and release
    // the clock without a press.
    stage_state().current_stage = final_stage + 1;
    create<startlevel_death>();
    until([] { return !exists<startlevel_death>(); }, 60);
    EXPECT_FALSE(frame_clock().paused());
}

TEST_F(Briefing, EveryDayHasPagesThatStayAboveDeathsHead) {
    load_slot();
    for (int row = 0; row < final_stage; ++row) EXPECT_GT(tr_text_brief_death.row_length(row), 0) << row;
    for (const TextTable& table : {tr_text_brief_death, tr_text_tutorial}) {
        for (int row = 0; row < table.height(); ++row) {
            // Wrapped to the grid's width, a page may take four lines at most before it reaches
            // Death's head.
            for (const std::string& page : table.row(row))
                EXPECT_LE(Caption(camera_wide_grid(), page).lines(), 4) << page;
        }
    }
}

// The card beside the briefing shows its figure pressed as the player will press it: a phone has no mouse.
TEST(BriefingCards, PressTheFigureAsTheScreenIsPressed) {
    const std::pair<System, Sprite> screens[] = {{System::android, "s_optionshelp_mansolo_touch"_sprite},
                                                 {System::gnu_linux, "s_optionshelp_mansolo"_sprite}};
    for (const auto& [system, figure] : screens) {
        SCOPED_TRACE(figure.name());
        TestGame game({.display = {2160, 1080}, .system = system});
        game.stage(8);
        int frames_shown = 0;
        for (int frame = 0; frame < 240; ++frame) {
            game.wait();
            const auto [left, right] = drawn_span(game.engine(), figure);
            // A left edge beyond the right one means that the figure was not drawn in this frame.
            if (left <= right) ++frames_shown;
        }
        EXPECT_GT(frames_shown, 30);
    }
}

} // namespace
} // namespace ossuvel
