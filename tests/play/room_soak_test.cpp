// Random input in every room of the game: whatever the player presses, wherever they are, the game neither
// breaks nor leaves them in a state they cannot get out of. OSSUVEL_SOAK_FRAMES and OSSUVEL_SOAK_ROUNDS
// (in the environment) lengthen the run; scripts/sanitize runs it under the sanitizers.

#include <cstdlib>
#include <iostream>

#include "catastrophes/starters.h"
#include "catastrophes/themes.h"
#include "clients/hero_parent.h"
#include "engine/prelude.h"
#include "frontend/options/menu.h"
#include "minigames/crate.h"
#include "minigames/hell_stage.h"
#include "stage/layout.h"
#include "state/calendar.h"
#include "state/frame_clock.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

// The limit of a single autoplay call, not of a whole run: finish() passes it twice, so a day
// after random input may take up to 120'000 bot frames.
constexpr int frames_for_a_day = 60'000;

// An unset variable gives `otherwise` untouched. A set one never gives less than 1: atoi turns
// text such as "abc" into 0, and max raises that, like "0" or "-5", to 1, so the loops always have
// something to run.
int from_environment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : otherwise;
}

// Both are read while the program's statics are set up, so the variables have to be in the
// environment before the test binary starts.
const int random_frames = from_environment("OSSUVEL_SOAK_FRAMES", 1200);
const int rounds = from_environment("OSSUVEL_SOAK_ROUNDS", 1);

bool quit() {
    return current_room() == "gameexitroom"_room;
}

bool at_results() {
    return current_room() == "stageendroom"_room || current_room() == "fatestageendroom"_room;
}

// The room alone is not enough, since the playroom can still be current after the stage has ended.
bool at_work() {
    return current_room() == playroom && !stage_state().stage_end;
}

// Random input, with the game started anew whenever it has been quit, as a player would. Returns the
// frames that the game ran with it.
int mash(TestGame& game, std::uint64_t seed, int frames) {
    // `seed` is mash()'s own copy and grows with each restart, 1 to 7920 to 15839, so that a game
    // started anew gets another seed than the one just quit.
    const auto start_again = [&] { game.restart({.seed = seed += 7919}); };
    for (int frame = 0; frame < frames; ++frame) {
        // Checked before the press, so that no random frame is spent on a game that has already
        // been quit. The last frame may quit too, hence the second check after the loop.
        if (quit()) start_again();
        game.monkey(1);
    }
    // Drops whatever the last random frame left pressed, or the bot would begin with it.
    input() = {};
    if (quit()) start_again();
    game.wait();
    return frames;
}

// The bot takes over wherever the random input has left the game: it must get to work, and from there to
// the results of that day.
void finish(TestGame& game) {
    // Work comes first on purpose: if the random input stopped in a results room, that room does
    // not count, and the bot has to get through another day.
    game.autoplay(at_work, frames_for_a_day);
    game.autoplay(at_results, frames_for_a_day);
}

// Opens a new slot switched to the fate mode, which starts with its prologue.
void open_fate_prologue(TestGame& game) {
    // The first load picks the slot that store() writes to; the second opens it again with the
    // stored mode in place.
    game.load_slot();
    store(saves::fate_mode, true);
    game.load_slot();
}

// With the prologue marked as seen, the slot opens in reaper_room1 instead of the prologue.
void open_fate_slot(TestGame& game) {
    game.load_slot();
    store(saves::fate_mode, true);
    store(saves::fate_prologue_seen, true);
    game.load_slot();
    game.until("reaper_room1");
}

// Starts a day as the calendar would, with the days before it done.
void open_day(TestGame& game, int stage) {
    game.load_slot();
    // For stage 3 this completes days 1 and 2 and leaves 3 to be opened below. For a stage beyond
    // the calendar the bound is last_calendar_stage + 1, so week_of() and day_of() get calendar
    // stages only.
    for (int before = 1; before < std::min(stage, last_calendar_stage + 1); ++before) {
        store(saves::day_available(week_of(before), day_of(before)), DayState::completed);
        store(saves::day_mark(week_of(before), day_of(before)), Mark::a);
    }
    if (stage <= last_calendar_stage)
        store(saves::day_available(week_of(stage), day_of(stage)), DayState::open);
    // Loaded again so that the stage starts from the days just stored.
    game.load_slot();
    game.stage(stage);
}

void open_options(TestGame& game) {
    open_day(game, 3);
    // Escape waits until the clock runs and the stage timer has moved, so that it meets a day
    // under way.
    game.autoplay([] { return !frame_clock().paused() && stage_state().stagetimer > 0; });
    game.key(Key::escape);
    ASSERT_EQ(current_room(), options_hub_room);
}

// Returns as soon as the visitor exists, not when it has been dealt with. The visitor is next in
// line, so 2000 frames are allowed instead of a day's worth.
void bring(TestGame& game, Kind visitor) {
    open_day(game, 36);
    game.next(visitor);
    game.autoplay([&] { return exists(visitor); }, 2000);
}

using Reach = std::function<void(TestGame&)>;

// Goes where `first` goes, then straight into `room`, as a button there does.
Reach then_enter(Reach first, Room room) {
    // Captures by value, because the Reach is kept in the table and called long after this
    // function has returned.
    return [=](TestGame& game) {
        first(game);
        game.enter(room);
    };
}

// Goes where `first` goes, then lets the bot play on until `room`.
Reach then_play_to(Reach first, std::string_view room, int max_frames = frames_for_a_day) {
    // The view is copied but not its characters, so `room` must outlive the Reach; the table
    // passes string literals.
    return [=](TestGame& game) {
        first(game);
        game.autoplay(room, max_frames);
    };
}

void load_slot(TestGame& game) {
    game.load_slot();
}

// Nothing is opened here: the stage is only bound, and the day opens when soak() calls the result.
Reach open_day_of(int stage) {
    return [=](TestGame& game) { open_day(game, stage); };
}

// `room` is checked against the room that `reach` really ends in, and also goes into the test's
// name.
struct Visit {
    std::string_view room;
    Reach reach;
};

// A row's position decides its seeds and whether it starts with the pad, so a row added in the
// middle changes the runs of those after it.
const Visit visits[] = {
    {"init_room", [](TestGame&) {}},
    {"mainmenuroom", [](TestGame& game) { game.until("mainmenuroom"); }},
    {"gameselectroom", [](TestGame& game) { game.autoplay("gameselectroom"); }},
    {"prologueroom", load_slot},
    {"prologueroom2", open_fate_prologue},
    {"prologueroom3",
     [](TestGame& game) {
         open_fate_prologue(game);
         game.until("prologueroom3");
     }},
    {"apocalypseroom", then_play_to(load_slot, "apocalypseroom")},
    {"stageselectroom", then_play_to(load_slot, "stageselectroom")},
    {"stagebonusroom", then_enter(load_slot, "stagebonusroom"_room)},
    {"playroom", [](TestGame& game) { open_day(game, 1); }},
    {"playroom", [](TestGame& game) { open_day(game, final_stage); }},
    {"playroom",
     [](TestGame& game) {
         game.stage(fate_stage, {Card::darkness, Card::slab});
     }},
    {"lockpickroom",
     [](TestGame& game) {
         bring(game, crate_lockpick::id);
         game.autoplay("lockpickroom", 2000);
     }},
    {"hellstageroom",
     [](TestGame& game) {
         bring(game, "hero_burocrat"_kind);
         game.autoplay("hellstageroom", 2000);
     }},
    {"stageendroom", then_play_to(open_day_of(2), "stageendroom")},
    {"afterplayroom",
     [](TestGame& game) {
         open_day(game, 36);
         game.next("hero_uniq20"_kind);
         game.autoplay("afterplayroom", frames_for_a_day);
     }},
    {"speciclientsroom",
     [](TestGame& game) {
         game.load_slot();
         // Stored between two loads: the one above picks the slot, and open_day() loads it again
         // with these values.
         store(saves::reaper_exp, 180);
         store(saves::reaper_lvl, 2);
         open_day(game, 7);
         game.autoplay("speciclientsroom", frames_for_a_day);
     }},
    {"gamefinalroom", then_play_to(open_day_of(final_stage), "gamefinalroom")},
    {"creditsroom", then_play_to(open_day_of(final_stage), "creditsroom")},
    {"optionsmainroom", open_options},
    {"optionsSFXroom", then_enter(open_options, settings_room)},
    {"optionsCONTROLroom", then_enter(open_options, controls_room)},
    {"optionshelproom", then_enter(open_options, help_book_room)},
    {"optionsmainmenugoroom", then_enter(open_options, main_menu_question_room)},
    {"optionsreallyexitroom", then_enter(open_options, exit_question_room)},
    {"optionssurrendroom", then_enter(open_options, surrender_question_room)},
    {"reaper_room1", open_fate_slot},
    {"reaper_room2", then_enter(open_fate_slot, "reaper_room2"_room)},
    {"reaper_room3", then_enter(open_fate_slot, "reaper_room3"_room)},
    {"reaper_room4", then_enter(open_fate_slot, "reaper_room4"_room)},
    {"reaper_room5", then_enter(open_fate_slot, "reaper_room5"_room)},
    {"reaper_room6", then_enter(open_fate_slot, "reaper_room6"_room)},
    {"fateroom", then_play_to(open_fate_slot, "fateroom")},
    {"cardselectroom", then_play_to(open_fate_slot, "cardselectroom")},
    {"fatestageendroom", then_play_to(open_fate_slot, "fatestageendroom")},
};

void soak(std::uint64_t seed, bool by_pad, std::string_view room,
          const std::function<void(TestGame&)>& reach) {
    SCOPED_TRACE(fmt::format("{}, seed {}{}", room, seed, by_pad ? ", by pad" : ""));
    TestGame game({.seed = seed});
    reach(game);
    // Stops here if the way led elsewhere, so that random input is never credited to the wrong
    // room.
    ASSERT_EQ(current_room().name(), room);
    // The pad comes in only after arrival, so the way there does not depend on the device.
    if (by_pad) game.use_pad();
    const int frames = mash(game, seed, random_frames);
    EXPECT_NO_THROW(finish(game));
    std::cout << frames << " random frames from " << room << '\n';
}

class RoomSoak : public testing::TestWithParam<int> {};

TEST_P(RoomSoak, RandomInputLeavesAWayToTheNextResults) {
    const Visit& visit = visits[GetParam()];
    // Visit 5 gets seed 5001 with the pad in round 0 and 5002 without it in round 1. Two rounds
    // therefore cover both devices in each room, and seeds of different visits stay apart up to
    // 1000 rounds.
    for (int round = 0; round < rounds; ++round)
        soak(GetParam() * 1000 + round + 1, (GetParam() + round) % 2, visit.room, visit.reach);
}

INSTANTIATE_TEST_SUITE_P(In, RoomSoak, testing::Range(0, static_cast<int>(std::size(visits))),
                         [](const auto& run) {
                             // The index keeps the names unique, as googletest requires: playroom
                             // has three rows, 9_playroom to 11_playroom.
                             return fmt::format("{}_{}", run.param, visits[run.param].room);
                         });

class CatastropheSoak : public testing::TestWithParam<int> {};

TEST_P(CatastropheSoak, RandomInputLeavesAWayToTheNextResults) {
    const CatastropheTheme& theme = catastrophe_themes()[GetParam()];
    for (int round = 0; round < rounds; ++round) {
        soak(GetParam() * 1000 + round + 1, (GetParam() + round) % 2, "playroom", [&](TestGame& game) {
            open_day(game, 6);
            game.wait(120);
            // Clears the hero_parent instances that came during the wait, so that the catastrophe
            // does not start among them.
            destroy_all(hero_parent::id);
            start_catastrophe(theme);
        });
    }
}

// The range follows the list of themes, so a new theme is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Each, CatastropheSoak,
                         testing::Range(0, static_cast<int>(catastrophe_themes().size())));

} // namespace
} // namespace ossuvel
