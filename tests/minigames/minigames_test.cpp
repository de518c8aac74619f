/*
 * Plays the two minigames a visitor can lead to, the lockpicking of a crate and the hell stage,
 * and checks what they cost or pay on the main stage. A visitor is queued and brought on, autoplay
 * goes on into the minigame's room and back, and clocks, reputations and saved counts taken before
 * are compared with those after. Detours to the options check that nothing is lost or paid twice.
 * Further tests build a game for each system, display and language and hold drawn boxes against
 * the camera, and the last ones test the lock's rules without a game.
 */
#include "engine/audio.h"
#include "engine/catalog.h"
#include "engine/prelude.h"
#include "minigames/crate.h"
#include "minigames/hell_beings.h"
#include "minigames/hell_monsters.h"
#include "minigames/hell_stage.h"
#include "minigames/lockpick.h"
#include "stage/popups.h"
#include "stage/stage_fixture.h"
#include "state/frame_clock.h"
#include "state/onstage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// Each test is played once with the mouse and once with the pad.
class Minigame : public QuietStage, public testing::WithParamInterface<bool> {
protected:
    // The cards are taken by value and moved on to the stage. Returns once the visitor exists,
    // which can be before it can be judged.
    void bring(Kind visitor, int stage = 36, std::vector<Card> cards = {}) {
        open(stage, std::move(cards));
        if (GetParam()) use_pad();
        next(visitor);
        autoplay([&] { return exists(visitor); }, 600);
    }

    // Leaves the room, lets 100 frames go by and comes back. A failed ASSERT ends this method
    // alone, so the calling test runs on, already marked as failed.
    void trip_to_options() {
        const Room room = current_room();
        key(Key::escape);
        ASSERT_EQ(current_room(), "optionsmainroom"_room);
        wait(100);
        key(Key::escape);
        ASSERT_EQ(current_room(), room);
    }

    // Only for use in the lock's room: the mouse branch takes the exit button from the lock
    // without a test for null.
    void give_up() {
        GetParam() ? pad(PadButton::left_shoulder) : click(first<opt_lockpick>()->exit_button().centre());
    }
};

TEST_P(Minigame, APickedCratePaysOnceAndTheStageGoesOn) {
    bring(crate_lockpick::id);
    const Horseman whom = first<crate_lockpick>()->whom;
    // A copy, not a reference, so it keeps the values from before the crate is opened.
    const Onstage before = onstage();
    autoplay("lockpickroom", 200);
    // The stage's clock must stand still during the lockpicking; it is compared exactly on the
    // return.
    const double clock = stage_state().stagetimer;

    wait(30);
    const auto tokens = first<opt_lockpick>()->lock().tokens;
    const double seconds = first<opt_lockpick>()->seconds_left();
    trip_to_options();
    EXPECT_EQ(first<opt_lockpick>()->lock().tokens, tokens);
    // At 60 frames a second, 0.04 is a little over two frames. That covers the steps into and out
    // of the options but not the 100 frames spent there.
    EXPECT_NEAR(first<opt_lockpick>()->seconds_left(), seconds, 0.04);

    autoplay("playroom", 600);
    EXPECT_EQ(stage_state().stagetimer, clock);
    EXPECT_NE(first<crate_lockpick>()->frame, 0) << "it falls with its padlock shut";
    // A second detour, now while the opened crate is on its way out, when a reward could be paid
    // once more on the return.
    trip_to_options();
    until(ready_for_verdict, 400);
    // Opening the crate moves 25 from the horseman it belongs to over to Death.
    EXPECT_EQ(onstage().onstage_death(), before.rep_change[Horseman::death] + 25);
    EXPECT_EQ(onstage().rep_change[whom], before.rep_change[whom] - 25);
    // The tolerance makes this a range: from 5 to 10 skulls.
    EXPECT_NEAR(onstage().onstage_b2skulls - before.onstage_b2skulls, 7.5, 2.5);
    EXPECT_EQ(load(saves::crates_opened), 1);
}

// Giving up turns the result round: the crate's horseman gains 30 and the verdict still counts in
// the player's favour.
TEST_P(Minigame, AnAbandonedCrateGoesByItsLabelAndPleasesItsHorseman) {
    bring(crate_lockpick::id);
    const Horseman whom = first<crate_lockpick>()->whom;
    const int before = onstage().rep_change[whom];
    autoplay("lockpickroom", 200);
    give_up();
    EXPECT_TRUE(audio().is_playing("sound_lockpick_exit"_sound));
    until([] { return !exists<crate_lockpick>(); }, 600);
    EXPECT_EQ(onstage().rep_change[whom], before + 30);
    EXPECT_TRUE(onstage().onstage_markaplus);
    until(ready_for_verdict, 400);
}

TEST_P(Minigame, ACrateStaysLockedWhileTheLastOnesOutcomeWaits) {
    bring(crate_lockpick::id);
    // The reference stays with the first crate, which first would no longer name for certain once
    // a second one exists.
    crate_lockpick& sent = *first<crate_lockpick>();
    // Both conditions are needed before the press: the crate must be open to judgement and
    // heaven's elevator free to take it.
    until([&] { return sent.can_be_judged() && elevator_to(Destination::heaven).is_free(); }, 200);
    // The second crate is queued before the first is sent off, so that it arrives while the first
    // one's outcome is still pending.
    next(crate_lockpick::id);
    press(Destination::heaven);
    // The first crate is opened after the verdict has been given and then abandoned, which leaves
    // its outcome to wait for the end of its journey.
    click(sent.press_box().centre());
    give_up();
    until([] { return count<crate_lockpick>() == 2; }, 100);

    // The second crate is pressed while two exist and must stay shut. Once the first is gone,
    // autoplay has to get into the lock within 10 frames.
    GetParam() ? pad(pad_a) : click(desk_spot + Vec2{0, 100});
    EXPECT_EQ(current_room(), "playroom"_room);
    until([] { return count<crate_lockpick>() == 1; }, 300);
    autoplay("lockpickroom", 10);
    autoplay("playroom", 600);
    // Of the two crates, the abandoned one must not be counted as opened.
    EXPECT_EQ(load(saves::crates_opened), 1);
}

TEST_P(Minigame, ABombCrateGoesOffWhenTheTimeRunsOut) {
    bring(crate_lockpick::id, fate_stage, {Card::bomb_crate});
    autoplay("lockpickroom", 200);
    // Nothing plays the lock here, so its time runs out: 25 seconds at 60 frames each, with 45
    // frames to spare for the way back.
    until("playroom", 25 * 60 + 45);
    EXPECT_EQ(first<StageEndTrigger>("stageend_trigger"_kind)->type, StageEnd::trouble215);
}

TEST_P(Minigame, ASurvivedHellStageCostsNoTime) {
    store(saves::hellevent1count, 10); // the fastest conveyor
    bring("hero_burocrat"_kind);
    const double clock = stage_state().stagetimer;
    // Stops in the middle of the hell stage, with less than 20 seconds left, so that the detour
    // interrupts a running game. The room is tested first, so that the timer is not read before
    // the stage has begun.
    autoplay([] { return exists<opt_hellstage>() && stage_state().hellstage_timer < 20; }, 2000);
    trip_to_options();
    autoplay("playroom", 2000);
    EXPECT_EQ(load(saves::hellevent1count), 11);
    EXPECT_EQ(stage_state().mode_catastrofa, CatastropheMode::none);
    until([] { return !exists("hero_burocrat"_kind); }, 400);
    // The main clock is compared after the visitor has gone, when any time charged for the hell
    // stage would have been added.
    EXPECT_NEAR(stage_state().stagetimer, clock, 0.04);
    until(ready_for_verdict, 400);
}

TEST_P(Minigame, ASinnerWhoGetsAwayCostsTheSecondsLeftOnce) {
    bring("hero_burocrat"_kind);
    const double clock = stage_state().stagetimer;
    autoplay([] { return exists<opt_hellstage>() && plant_runs(); }, 400);
    // Uses until and not autoplay, so no sinner is caught and the stage ends early by itself.
    until("playroom", 1500);
    const double left = stage_state().hellstage_timer;
    // More than 10 seconds left shows that the stage was cut short; otherwise the sum below would
    // prove little.
    EXPECT_GT(left, 10);
    trip_to_options();
    until([] { return !exists("hero_burocrat"_kind); }, 400);
    // The clock counts upwards, so the loss is an addition. A clock of 100 with 12 seconds left
    // would end at 112; if the detour charged the loss twice, it would be 124.
    EXPECT_NEAR(stage_state().stagetimer, clock + left, 0.04);
}

TEST_P(Minigame, EatingAnInnocentLoses) {
    bring("hero_burocrat"_kind);
    // The null test comes first because this condition is already polled before the hell stage,
    // while no monster exists. After that the monster must be ready and hold prey that is not
    // guilty.
    const auto innocent_in_reach = [] {
        const auto* monster = first<hellstage_monster1>();
        return monster && monster->ready() && monster->prey() && !monster->prey()->guilty();
    };
    autoplay(innocent_in_reach, 2000);
    GetParam() ? pad(pad_a) : click(*first<hellstage_monster1>());
    wait(15);
    EXPECT_EQ(onstage().onstage_burocrat, HellStageOutcome::lost);
}

TEST_P(Minigame, TheLoneMonsterNeverFillsUp) {
    bring("hero_burocrat"_kind, fate_stage, {Card::long_hell_stage});
    until("hellstageroom", 200);
    // One monster has to do all the eating through a stage of 41 seconds, and autoplay can win
    // only if it keeps its appetite to the end.
    EXPECT_EQ(count<hellstage_monster1>(), 1);
    EXPECT_EQ(stage_state().hellstage_timer, 41);
    autoplay("playroom", 3000);
    EXPECT_EQ(load(saves::hellevent1count), 1);
}

TEST_P(Minigame, TheBureaucratWaitsOutAPause) {
    bring("hero_burocrat"_kind);
    // Set directly rather than through a note, so that the wait is tested apart from whatever
    // opened the pause.
    frame_clock().gamepause = Pause::modal;
    wait(200);
    EXPECT_EQ(current_room(), "playroom"_room);
    frame_clock().gamepause = Pause::running;
    // A limit of 2 frames: the visitor must be ready to go on as soon as the pause ends, with no
    // new wait.
    until("hellstageroom", 2);
}

INSTANTIATE_TEST_SUITE_P(By, Minigame, testing::Bool(),
                         [](const auto& run) { return run.param ? "Pad" : "Mouse"; });

// The instruction is read over the monsters: inside the camera, under the whites of their eyes and clear of
// their countdown boards, on a tall screen and on a short wide one.
TEST(HellStage, TheInstructionStandsInViewAboveTheBoards) {
    for (System system : {System::gnu_linux, System::xbox_one}) {
        TestGame game({.system = system});
        game.stage(36);
        game.next("hero_burocrat"_kind);
        game.autoplay("hellstageroom", 4000);
        game.wait(2);
        // The cast gives null both for a missing instance and for one of another type, and the
        // ASSERT stops the test before either is used.
        const auto* instruction = dynamic_cast<const Popup*>(first("hellstage_text2"_kind));
        ASSERT_NE(instruction, nullptr);
        const TextGrid& grid = instruction->text.grid();
        // The last line begins one line height lower for each line before it, and its letters
        // reach down by 4/3 of the font's size. Three lines of height 40 at size 24 would end 80 +
        // 32 = 112 below the position. The 4.0 keeps the division from being done in whole
        // numbers.
        const double bottom = instruction->position.y + (instruction->text.lines() - 1) * grid.line_height +
                              grid.size * 4.0 / 3;
        EXPECT_GT(instruction->position.y, camera().top) << static_cast<int>(system);
        for (const hellstage_monster1& monster : each<hellstage_monster1>()) {
            // These offsets from the monster's position stand for the boards' upper edge, 240
            // above it, and the lower edge of the eye's white, 13 art pixels below a point 432
            // above it.
            EXPECT_LT(bottom, monster.position.y - 240) << static_cast<int>(system);
            EXPECT_GT(instruction->position.y, monster.position.y - 432 + 13 * art_scale)
                << "the one-eyed monster's eye, the larger, " << static_cast<int>(system);
        }
    }
}

// Where a sprite is drawn at a point, at the game's scale.
Rect drawn_box(Sprite sprite, Vec2 at) {
    // The sprite's origin lies on the given point, so the box begins up and to the left of it by
    // the scaled origin. This is the whole picture, with any transparent edge, and it ignores an
    // instance's own scale.
    const SpriteInfo& info = *sprite_info(sprite);
    return Rect::sized(at - info.origin * art_scale, info.size * art_scale);
}

// Edges that coincide count as inside.
bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The safe and the monsters' eyes are the pictures of the two rooms; no screen cuts them: not a desktop's,
// not a console's or a phone's wide one, not the 2:1 or the 20:9 phone's. Nor does any cut the safecracker's
// things on the planks beside the safe, which every screen from 16:10 on shows on both sides of it.
TEST(Minigames, ShowTheSafeAndTheMonstersEyesWholeOnEveryScreen) {
    // The default lets a row leave out the third value, which then means a window.
    const struct {
        System system;
        Vec2 display;
        bool fullscreen = false;
    } screens[] = {{System::gnu_linux, {1920, 1080}},       {System::gnu_linux, {1920, 1080}, true},
                   {System::gnu_linux, {2560, 1080}, true}, {System::xbox_one, {1920, 1080}},
                   {System::android, {1920, 1080}},         {System::android, {2000, 1000}},
                   {System::android, {2400, 1080}},         {System::gnu_linux, {1900, 1080}, true},
                   {System::gnu_linux, {1728, 1080}, true}};
    for (const auto& [system, display, fullscreen] : screens) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(system) << ": " << display.x << " x " << display.y);
        TestGame game({.display = display, .system = system, .fullscreen = fullscreen});
        game.stage(36);
        game.next("crate_lockpick"_kind);
        game.autoplay("lockpickroom", 4000);
        // The safe's steel rim within the room's picture, which reaches as far as the backdrops.
        const Rect safe{455, 575, 1545, 1415};
        EXPECT_TRUE(within(safe, camera())) << camera().top << " " << camera().bottom;
        EXPECT_TRUE(within(first<opt_lockpick>()->exit_button(), camera()));
        game.wait(2);
        // The left and right ends of all that was drawn of this sprite. A left end beyond the
        // right one means that there was nothing to measure, so the bounds are checked only for a
        // real span.
        const auto [things_left, things_right] = drawn_span(game.engine(), "s_lockpick_wall"_sprite);
        if (things_left <= things_right) {
            EXPECT_GE(things_left, camera().left);
            EXPECT_LE(things_right, camera().right);
        }
        // 1.6 is 16:10, which the 1728 x 1080 display meets exactly; the comparison takes in the
        // limit itself.
        if (camera().width() >= 1.6 * camera().height()) {
            EXPECT_LT(things_left, safe.left);
            EXPECT_GT(things_right, safe.right);
        }

        // The same game goes on to the second minigame, so the lock has to be finished and the
        // stage reached again first.
        game.autoplay("playroom", 6000);
        game.next("hero_burocrat"_kind);
        game.autoplay("hellstageroom", 4000);
        game.wait(2);
        // Without a monster the loop below would pass with nothing tested.
        ASSERT_GT(count<hellstage_monster1>(), 0);
        for (const hellstage_monster1& monster : each<hellstage_monster1>())
            for (Vec2 eye : {Vec2{-60, -432}, Vec2{48, -432}})
                EXPECT_TRUE(
                    within(drawn_box("s_hellstage_monstereye"_sprite, monster.position + eye), camera()));
    }
}

// Where the view is wider than tall, the instruction and its shade stay left of the lift's rail and chain,
// in Russian too, whose lines are the longest, and the first hints of the keys and the mouse stand clear of
// the sinner who waits in the left monster's mouth.
TEST(HellStage, TheInstructionAndTheHintsKeepClearOfTheChainAndTheSinner) {
    for (const std::string language : {"en", "ru"})
        for (const Vec2 display : {Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{2560, 1080}}) {
            SCOPED_TRACE(testing::Message() << language << " " << display.x << " x " << display.y);
            TestGame game({.display = display, .fullscreen = true, .language = language});
            game.stage(36);
            game.next("hero_burocrat"_kind);
            game.autoplay("hellstageroom", 4000);
            // The hints come later than the room, so their boxes can be measured only after this
            // wait.
            game.until([] { return exists("help_button_empty"_kind); }, 60);
            game.wait(1);
            const auto* instruction = dynamic_cast<const Popup*>(first("hellstage_text2"_kind));
            ASSERT_NE(instruction, nullptr);
            // The position is the middle of the caption, so half its width gives the right edge.
            const double half_width = instruction->text.caption().width() / 2.0;
            const double chain_left = drawn_span(game.engine(), "s_elevator_tross"_sprite).first;
            EXPECT_LT(instruction->position.x + half_width, chain_left);
            const double rail_left = drawn_span(game.engine(), "s_elevator_napravlenie"_sprite).first;
            // The caption's box, unlike its bare width, has to stay clear of the rail, which is
            // measured apart from the chain.
            EXPECT_LT(instruction->text.caption().box(instruction->position).value().right, rail_left);

            const Instance* sinner = first<hellstage_client>();
            ASSERT_NE(sinner, nullptr);
            const Rect body = drawn_box(sinner->sprite, sinner->position);
            for (const Instance& hint : each("help_button_empty"_kind)) {
                // Both pictures are tried at each hint's place, whichever of them it shows at the
                // moment.
                for (const Sprite picture :
                     {"s_help_button_empty"_sprite, "s_help_button_mouseleft"_sprite}) {
                    const Rect box = drawn_box(picture, hint.position);
                    // Downwards is positive, so a hint that is clear of the sinner begins below
                    // the bottom of the sinner's box.
                    EXPECT_GT(box.top, body.bottom) << picture.name() << " at " << hint.position.x;
                }
            }
        }
}

// The monsters stand whole from the horns' tips down, on a desktop's 4:3 window and its 16:9 full screen and
// on a console; only the lower jaw reaches on into the pit below the view.
TEST(HellStage, TheMonstersHeadsAndHornsStandInView) {
    const struct {
        System system;
        bool fullscreen;
    } screens[] = {{System::gnu_linux, false}, {System::gnu_linux, true}, {System::xbox_one, false}};
    for (const auto& [system, fullscreen] : screens) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(system) << (fullscreen ? " full screen" : ""));
        TestGame game({.display = {1920, 1080}, .system = system, .fullscreen = fullscreen});
        game.stage(36);
        game.next("hero_burocrat"_kind);
        game.autoplay("hellstageroom", 4000);
        game.wait(2);
        // The exact count makes sure that both the left and the right monster are measured against
        // the sides of the view.
        ASSERT_EQ(count<hellstage_monster1>(), 2);
        for (const hellstage_monster1& monster : each<hellstage_monster1>()) {
            const Rect box = drawn_box(monster.sprite, monster.position);
            EXPECT_GE(box.top, camera().top) << monster.position.x;
            EXPECT_GE(box.left, camera().left) << monster.position.x;
            EXPECT_LE(box.right, camera().right) << monster.position.x;
        }
    }
}

TEST(Lock, VentsTurnClockwiseAndNoKeyStartsAtHome) {
    Lock lock;
    lock.turn(0);
    // Turning vent 0 shifts the first three tokens round by one place and leaves the others where
    // they were.
    EXPECT_EQ(lock.tokens, (std::array{1, 2, 0, 3, 4, 5}));

    // One generator serves all the deals, so the 200 locks differ. A single deal could miss a key
    // at home by luck.
    Random random;
    for (int deal = 0; deal < 200; ++deal) {
        lock = Lock::shuffled(4, random);
        for (const Lock::Key& key : lock.keys) EXPECT_FALSE(lock.is_home(key));
    }
}

TEST(Lock, GrowsHarderWithEveryFewCrates) {
    // Seconds fall by one for each crate opened, 70 - 3 = 67, and stop at 20 where 60 crates would
    // give 10. A key is added for every three crates, so 6 crates give 3, with 4 as the most. A
    // fate day has a fixed 25 seconds and 4 keys, or 1 key for the first crate.
    const struct {
        bool first;
        int opened;
        bool fate;
        int keys;
        double seconds;
    } cases[] = {
        {true, 0, false, 1, 70},  {false, 2, false, 1, 68},  {false, 3, false, 2, 67},
        {false, 6, false, 3, 64}, {false, 60, false, 4, 20}, {false, 0, true, 4, 25},
        {true, 0, true, 1, 25},
    };
    for (const auto& [first, opened, fate, keys, seconds] : cases) {
        EXPECT_EQ(lock_difficulty(first, opened, fate).keys, keys) << opened;
        EXPECT_EQ(lock_difficulty(first, opened, fate).seconds, seconds) << opened;
    }
}

} // namespace
} // namespace ossuvel
