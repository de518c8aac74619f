// Whatever the cards and whatever the player presses, the game neither breaks nor traps them.

#include "engine/prelude.h"
#include "fate/draw.h"
#include "state/fate_cards.h"
#include "state/fate_state.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr int shards = 8; // of each sweep, so that they run side by side
constexpr int frames_for_a_day = 60'000;

// Random input for a while, unless it ends the day or leaves it for good.
void mash(TestGame& game, int frames) {
    const auto at_work = [] {
        return !stage_state().stage_end && current_room() != "gameselectroom"_room &&
               current_room() != "gameexitroom"_room;
    };
    for (int frame = 0; frame < frames && at_work(); ++frame) game.monkey(1);
    input() = {};
    game.wait();
}

// The bot takes over wherever the random input has left the game, and must reach a stage's results.
void finish(TestGame& game, std::string_view results) {
    if (current_room() != "gameexitroom"_room && current_room() != "gameselectroom"_room)
        game.autoplay(results, frames_for_a_day);
}

// The bot goes home once the quotas are met, which with the starting ones is before most visitors come.
constexpr int quota_out_of_reach = 99;

void play_fate_day(std::uint64_t seed, const std::vector<Card>& cards, int random_frames, int quota) {
    std::string trace = fmt::format("seed {}, {} random frames, quota {}, cards", seed, random_frames, quota);
    for (const Card card : cards) trace += fmt::format(" {}", number_of(card));
    SCOPED_TRACE(trace);

    TestGame game({.seed = seed});
    game.stage(fate_stage, cards);
    fate_state().fc_max.fill(quota);
    if (random_frames > 0) {
        mash(game, random_frames);
    } else if (seed % 2) {
        game.use_pad();
    }
    EXPECT_NO_THROW(finish(game, "fatestageendroom"));
}

void play_fate_days(std::uint64_t seed, const std::vector<Card>& cards) {
    constexpr int low_quota = 2;
    play_fate_day(seed, cards, 0, low_quota);
    play_fate_day(seed, cards, 4000, low_quota);
    play_fate_day(seed, cards, 0, quota_out_of_reach);
}

std::vector<Card> draw_four(std::uint64_t seed) {
    Random random(seed);
    std::vector<Card> pile(all_cards().begin(), all_cards().end());
    std::vector<Card> drawn;
    std::set<Card> in_force;
    random.shuffle(pile);
    std::vector<Card> cards;
    while (cards.size() < 4 && !pile.empty()) cards.push_back(draw_card({pile, drawn, in_force}, {}, random));
    return cards;
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, ADayWithEachCardReachesItsResults) {
    for (std::size_t index = GetParam(); index < all_cards().size(); index += shards)
        play_fate_days(index + 1, {all_cards()[index]});
}

TEST_P(Soak, ADayWithFourDrawnCardsReachesItsResults) {
    for (int seed = 1 + GetParam(); seed <= 320; seed += shards) play_fate_days(seed, draw_four(seed));
}

TEST_P(Soak, NoVisitorTrapsAPlayerWhoPressesAtRandom) {
    for (int number = 20; number <= 34; ++number) {
        const int seed = number * shards + GetParam();
        SCOPED_TRACE(fmt::format("visitor {}, seed {}", number, seed));
        const Kind visitor = Kind::named(fmt::format("hero_uniq{}", number));
        TestGame game({.seed = static_cast<std::uint64_t>(seed)});
        game.stage(fate_stage, {Card::darkness, Card::slab, Card::necromancer});
        game.next(visitor);
        if (seed % 2) game.use_pad();
        game.autoplay([visitor] { return exists(visitor); }, frames_for_a_day);
        game.wait(60);
        mash(game, 600);
        EXPECT_NO_THROW(finish(game, "fatestageendroom"));
    }
}

TEST_P(Soak, EveryCalendarStageCanBeFinishedAfterRandomInput) {
    for (int stage = 1 + GetParam(); stage <= last_calendar_stage; stage += shards) {
        SCOPED_TRACE(stage);
        TestGame game({.seed = static_cast<std::uint64_t>(stage)});
        game.stage(stage);
        mash(game, 4000);
        EXPECT_NO_THROW(finish(game, "stageendroom"));
    }
}

// After the final, whatever has been pressed at game select, the slot still switches to the fate mode and
// back again, and each mode opens its own hub.
TEST_P(Soak, GameSelectAfterRandomInputStillSwitchesModes) {
    for (int seed = 1 + GetParam(); seed <= 40; seed += shards) {
        SCOPED_TRACE(seed);
        TestGame game({.seed = static_cast<std::uint64_t>(seed)});
        game.load_slot();
        store(saves::gamefinal, true);
        game.restart();
        if (seed % 2) game.use_pad();
        game.autoplay("gameselectroom");
        for (int frame = 0; frame < 600 && current_room() == "gameselectroom"_room; ++frame) game.monkey(1);
        input() = {};
        if (current_room() != "gameselectroom"_room || !load(saves::gamefinal.in_slot(save_slot_numbers[0])))
            continue; // it left, or erased the slot

        for (const bool fate : {true, false}) {
            game.play_fate_mode(fate);
            EXPECT_NO_THROW(game.autoplay(fate ? "reaper_room1" : "apocalypseroom", frames_for_a_day));
            EXPECT_EQ(load(saves::fate_mode), fate);
            game.restart();
            if (seed % 2) game.use_pad();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, Soak, testing::Range(0, shards));

} // namespace
} // namespace ossuvel
