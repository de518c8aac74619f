/*
 * Brings phone calls to the desk and checks what their answers cost or pay, how they affect the
 * stage's timer and whether their descriptions can be solved. bring() clears the desk and waits
 * for a given kind of client; hear() builds on it, fixes the true door and the one asked about,
 * and pages up to the question; answer() then clicks a button. The first choice agrees with the
 * door asked about and the second denies it. The description tests work on generated text without
 * answering.
 */
#include "stage/desk/calls.h"

#include <set>

#include "engine/objects.h"
#include "shell/texts.h"
#include "stage/desk/call_description.h"
#include "stage/desk/table.h"
#include "stage/layout.h"
#include "stage/popups.h"
#include "stage/stage_fixture.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using Choice = DeskPhone::Choice;

class Calls : public QuietStage {
protected:
    void bring(Kind kind) {
        // The client at the desk must be ready for judgement before he can make room. The wanted
        // kind is queued before the verdict, so that it is the one who follows.
        until(ready_for_verdict, 300);
        next(kind);
        judge_right(Destination::heaven);
        until(kind.name(), 300);
    }

    // Listens to a call up to its question.
    reaper_phone& hear(Destination truth, Destination asked) {
        bring(reaper_phone::id);
        reaper_phone& call = *first<reaper_phone>();
        // Both doors are overwritten before the question comes up, which gives the test a known
        // right answer whatever the call was created with.
        call.reaper_phone_wherego = truth;
        call.reaper_phone_whereask = asked;
        autoplay([&] { return call.asking(); }, 300);
        return call;
    }

    void answer(Choice choice) { click(DeskPhone::button_box(choice).centre()); }
};

TEST_F(Calls, ARightAnswerPaysASkullAndBringsTheNextClient) {
    open(15);
    hear(Destination::hell, Destination::purgatory);
    EXPECT_EQ(stage_state().stagetimerK, 1);
    // Neither this click nor this key may count as an answer, so the call must still be on the
    // line.
    click({1000, 820});
    key('a');
    EXPECT_FALSE(first<reaper_phone>()->hanging_up());

    answer(Choice::second);
    until(ready_for_verdict, 200);
    EXPECT_EQ(onstage().onstage_b2skulls, 1);
    EXPECT_EQ(onstage().onstage_death(), 5);
    EXPECT_EQ(load(saves::reapercall1count(2)), 1);
    EXPECT_EQ(load(saves::firstreapercall), Encounter::mastered);
}

TEST_F(Calls, AWrongAnswerHarmsTheDoorAskedAboutUnlessShieldedBeforeACatastrophe) {
    for (const auto mode : {CatastropheMode::none, CatastropheMode::won}) {
        open(15);
        stagebonus().bonusact[Bonus::shield] = true;
        stage_state().mode_catastrofa = mode;
        const bool forgiving = mode == CatastropheMode::none;
        // The shield absorbs the first mistake, so health reads full, then full minus 1. With the
        // catastrophe won it does not help: full minus 1, then full minus 2. The door harmed is
        // hell, which was asked about, not heaven, the true one.
        for (int health : {full_health - !forgiving, full_health - 1 - !forgiving}) {
            hear(Destination::heaven, Destination::hell);
            answer(Choice::first);
            EXPECT_EQ(stage_state().hellhealth(), health);
            EXPECT_EQ(stage_state().heavenhealth(), full_health);
            EXPECT_FALSE(onstage().onstage_markaplus);
            const std::string saved = tr_text_common(2);
            EXPECT_EQ(first<Popup>("elevator_hell_dialog"_kind)->text.pages().at(0) == saved,
                      forgiving && health == full_health);
        }
    }
}

TEST_F(Calls, AnAnswerThatBreaksAnElevatorLeavesTheNextClientToTheRepairman) {
    open(15);
    stagebonus().bonusact[Bonus::repairman] = true;
    stagebonus().penaltyact[Penalty::fragile_doors] = true;
    hear(Destination::heaven, Destination::hell);
    // Taken while the call is still at the desk. The repairman must not use up a queued client, so
    // exactly one is gone once the next person stands ready.
    const auto queued = hero_pools().stageherolist.size();
    answer(Choice::first);
    until("hero_lifter", 10);
    until(ready_for_verdict, 900);
    // Time for a second client to be drawn by mistake, which the count below would show.
    wait(120);
    EXPECT_EQ(hero_pools().stageherolist.size(), queued - 1);
}

TEST_F(Calls, ATimedCallCountsDownOnTheDeskAndThenAnswersWrong) {
    open(fate_stage, {Card::timed_calls});
    // The true door is the one asked about, so no answer but silence is wrong here, and the lost
    // health must come from the countdown.
    hear(Destination::hell, Destination::hell);
    wait(90);
    EXPECT_EQ(first<hero_table>()->panel_number(), 5);
    until(ready_for_verdict, 400);
    EXPECT_EQ(stage_state().hellhealth(), full_health - 1);
}

TEST_F(Calls, ThePadAloneTakesEveryKindOfCall) {
    open(9);
    use_pad();
    for (Kind kind : {reaper_phone_first::id, pranker_phone::id, reaper_phone::id}) {
        bring(kind);
        // On this stage a prank leaves the timer at full speed, while the other two calls slow it
        // to a fifth; after the call it must run at 1 again.
        EXPECT_EQ(stage_state().stagetimerK, kind == pranker_phone::id ? 1 : 0.2);
        const int frames = autoplay(ready_for_verdict, 900);
        EXPECT_EQ(frames > 180, kind == pranker_phone::id) << "only a prank cannot be skipped";
        EXPECT_EQ(stage_state().stagetimerK, 1);
    }
    EXPECT_EQ(onstage().onstage_b2skulls, 1);
}

std::set<std::string> lines_in(std::initializer_list<int> rows) {
    std::set<std::string> lines;
    // Each row number stands for a line in both tables, the base one and the DLC one, so one list
    // of rows covers both.
    for (int row : rows) lines.insert({tr_text_reapercall(row), dlc_tr_text_reapercall(row)});
    return lines;
}

TEST_F(Calls, ADescriptionAlwaysSettlesItsDoor) {
    load_slot();
    const auto hell = lines_in({2,  3,  4,  5,  6,  7,  10, 11, 15, 16, 20, 21, 22, 23, 24,
                                27, 30, 31, 34, 35, 36, 45, 46, 49, 50, 51, 52, 53, 54});
    const auto purgatory =
        lines_in({12, 13, 14, 25, 26, 32, 33, 37, 38, 39, 40, 41, 42, 43, 44, 55, 56, 57, 58});
    // These rows overlap the door lists: they mark lines of which a person can have only one,
    // whichever door they point to.
    const auto in_hand = lines_in({2, 3, 12, 19, 22, 23, 25, 26, 27, 28, 29, 30, 31, 34, 35, 37, 38, 39, 40});
    Random random;
    std::set<std::size_t> lengths;
    for (int round = 0; round < 1500; ++round) {
        const Destination door = random.pick(every<Destination>);
        const auto lines = describe_person(door, random.pick({15, 35, 50, fate_stage}), 1, random).lines;
        const auto told = [&](const auto& kind) {
            return std::ranges::count_if(lines, [&](const auto& line) { return kind.contains(line); });
        };
        // One hell line settles for hell, even beside purgatory lines; without one, a purgatory
        // line settles for purgatory; with neither it is heaven. A purgatory description must
        // therefore hold no hell line, and a heavenly one no line from either list.
        ASSERT_EQ(told(hell)        ? Destination::hell
                  : told(purgatory) ? Destination::purgatory
                                    : Destination::heaven,
                  door);
        ASSERT_LE(told(in_hand), 1);
        // A set drops duplicates, so equal sizes mean that no line is told twice.
        ASSERT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size());
        lengths.insert(lines.size());
    }
    // Over the 1500 rounds each of these lengths must turn up, and no other.
    EXPECT_EQ(lengths, (std::set<std::size_t>{3, 4, 5}));
}

TEST_F(Calls, TheLongestDescriptionsFitAboveTheButtons) {
    open(fate_stage, {Card::more_signs});
    for (int round = 0; round < 500; ++round) {
        reaper_phone& call = create<reaper_phone>();
        const Caption page(desk_talk_grid(), call.text().pages().back());
        // The text starts 24 below the camera's top; its wrapped lines times the line height must
        // end no lower than the top of the first button.
        ASSERT_LE(camera().top + 24 + page.lines() * page.grid().line_height,
                  DeskPhone::button_box(Choice::first).top)
            << page.text();
        call.destroy();
    }
}

} // namespace
} // namespace ossuvel
