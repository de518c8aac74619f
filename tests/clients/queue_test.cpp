/*
 * Checks the lists of clients that a stage draws on: how the saved progress fills the pools, which
 * bodies a victory unlocks, and how the queue is made up. A test first sets the shared state
 * (stage, saves, cards, bonuses, timer), then runs the generators, and only then reads
 * hero_pools(), because the generators act on that state when they run. The pools are built before
 * the queue. Sizes are pinned exactly, so a client added to a pool or a queue has to be counted
 * here too.
 */
#include "clients/queue.h"

#include <map>
#include <ranges>

#include "clients/client_test.h"
#include "clients/pools.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// Refers to the live list, so the next run of a generator changes what it shows. A test that needs
// the earlier content has to copy it first.
const std::vector<Kind>& pool(Pool family) {
    return hero_pools().hero_list[family];
}

class Queue : public ClientTest {
protected:
    void build(int stage) {
        stage_state().current_stage = stage;
        stage == fate_stage ? scrGlobalListsGeneratorDLC() : scrGlobalListsGenerator();
        stage == fate_stage ? scrStageListGeneratorDLC() : scrStageListGenerator();
    }
    static const std::vector<Kind>& queue() { return hero_pools().stageherolist; }
    // Counts by the start of the name, so "reaper_phone" takes in "reaper_phone_first" as well. A
    // queue shorter than among_first is simply counted to its end.
    static auto queued(std::string_view prefix, int among_first = 1000) {
        return std::ranges::count_if(queue() | std::views::take(among_first),
                                     [&](Kind kind) { return kind.name().starts_with(prefix); });
    }
};

using Pools = ClientTest;

TEST_F(Pools, GrowWithWhatTheSlotHasWon) {
    scrGlobalListsGeneratorDLC();
    EXPECT_EQ(pool(Pool::neutral).size(), 78);
    EXPECT_EQ(pool(Pool::demon).size(), 18);

    speciclient().speciclient = 2;
    // The neutrals go from 78 down to 71, so a run replaces the pools and does not add to them.
    scrGlobalListsGenerator();
    EXPECT_EQ(pool(Pool::neutral).size(), 71);
    EXPECT_EQ(pool(Pool::neutral).back().name(), "hero_speciclient2");

    store(saves::catastrophe_won(4), true);
    scrGlobalListsGenerator();
    EXPECT_EQ(pool(Pool::neutral).size(), 76);
    EXPECT_EQ(pool(Pool::killer).size(), 6);
}

TEST_F(Pools, TakeInEveryThemeClientOnceWhenAllIsWon) {
    win_everything();
    scrGlobalListsGenerator();
    // A copy, because the theme generator below refills the very lists that pool() reads.
    const auto everybody = hero_pools().hero_list;
    std::size_t theme_clients = 0;
    for (int stage = 1; stage <= final_stage; ++stage) {
        scrGlobalListsGenerator_Themes(stage);
        for (Pool family : every<Pool>) {
            // Whatever the lists hold is added for each stage, so a stage without theme clients
            // must leave them empty or the total comes out too high.
            theme_clients += pool(family).size();
            for (Kind kind : pool(family))
                EXPECT_EQ(std::ranges::count(everybody[family], kind), 1) << kind.name();
        }
    }
    EXPECT_EQ(theme_clients, 11 + 14 + 12 + 15 + 14 + 15 + 20);
}

TEST(Parade, ShowsTheBodiesOfEachVictory) {
    const std::map<int, std::size_t> bodies{
        {1, 6},    {2, 7},   {3, 7},    {4, 5},  {5, 6},    {6, 4},    {7, 5},   {8, 5},
        {9, 5},    {10, 10}, {11, 10},  {16, 6}, {17, 6},   {18, 5},   {19, 5},  {20, 6},
        {21, 5},   {22, 10}, {23, 9},   {24, 9}, {25, 9},   {31, 5},   {32, 5},  {33, 5},
        {34, 5},   {35, 7},  {36, 10},  {46, 8}, {101, 11}, {102, 14}, {103, 7}, {104, 10},
        {105, 14}, {106, 9}, {107, 20}, {0, 0},  {12, 0},   {108, 0},
    };
    for (const auto& [victory, count] : bodies)
        EXPECT_EQ(bodies_unlocked_by(victory).size(), count) << victory;

    const std::vector<Sprite> day_42 = bodies_unlocked_by(106);
    EXPECT_EQ(std::ranges::count(day_42, "s_hero_th6_h1_skor"_sprite), 0)
        << "the parade is the day's own row of neutrals";
}

TEST_F(Queue, AFamilyComesEarlyOnItsOpeningDay) {
    build(1);
    EXPECT_EQ(queue().size(), 41);
    EXPECT_EQ(queued("hero_dem"), 10);
    EXPECT_EQ(queued("hero_n", 1), 1);

    // Set before the build, since the queue is settled there. The counts cannot be negative, so a
    // sum of 0 means that both are 0.
    stagebonus().bonusact[Bonus::no_phone_calls] = true;
    build(15);
    EXPECT_EQ(queued("hero_met") + queued("reaper_phone"), 0);
    build(16);
    EXPECT_EQ(queued("hero_met", 31), 4);
}

TEST_F(Queue, FirstMeetingsHaveFixedPlacesAndLaterOnesDoNot) {
    build(9);
    // Places count from 0, so this is the seventh in the queue. The three phone calls below
    // include this first one.
    EXPECT_EQ(queue()[6].name(), "reaper_phone_first");
    EXPECT_EQ(queue()[7].name(), "reaper_phone");
    EXPECT_EQ(queued("reaper_phone"), 3);
    build(29);
    EXPECT_EQ(queue()[3].name(), "hero_eventwar");
    EXPECT_EQ(queue()[4].name(), "crate_lockpick");

    // A stage that ended between the first two calls must not silence the phone for good.
    for (const auto& key : {saves::firstreapercall, saves::firstcrate, saves::firstburo,
                            saves::firsteventwar1, saves::firsteventplag1, saves::firsteventhung1})
        store(key, Encounter::met);
    horsemen_rep().rep.fill(5000);
    build(40);
    EXPECT_EQ(queued("reaper_phone"), 4);
    EXPECT_EQ(queue().size(), 98);
}

TEST_F(Queue, StoriesKeepTheDemonsAwayForAQueueOrTwo) {
    store(saves::uniq1_no_demons, true);
    store(saves::uniq14_emptyhell, 2);
    // The saves are stored once, so the builds themselves must use the stories up: the same stage
    // gives two queues without these demons and then one with ten.
    for (int demons : {0, 0, 10}) {
        build(20);
        EXPECT_EQ(queued("hero_dem"), demons);
    }
}

TEST_F(Queue, TheCardsRuleAFateDayAndItsLastSecondsHaveNoCalls) {
    for (Card card : {Card::no_demons, Card::bomb_crate, Card::no_bureaucrat, Card::crabs, Card::prank_calls})
        activate(card);
    build(fate_stage);
    EXPECT_EQ(queued("hero_dem") + queued("hero_arhdem") + queued("hero_burocrat"), 0);
    EXPECT_EQ(queued("crate_lockpick"), 1);
    EXPECT_EQ(queued("hero_skor7"), 3);
    EXPECT_GE(queued("reaper_phone"), 2);
    scrStageListGeneratorDLC_clean();
    // That is 102 entries in all.
    EXPECT_EQ(queue().size(), 1 + 66 + 8 * 4 + 3);

    // Only the timer differs from the build above; the cards are still active. The pranks stay
    // while the other calls go.
    stage_state().stagetimer = stage_state().stagetimermax - 8;
    build(fate_stage);
    EXPECT_EQ(queued("reaper_phone") + queued("crate_lockpick"), 0);
    EXPECT_GE(queued("pranker_phone"), 2);
}

TEST_F(Queue, TheWeddingPartyComesAloneWithTheGroomFirst) {
    activate(Card::eleven_clients);
    build(fate_stage);
    EXPECT_EQ(queue().size(), 12);
    EXPECT_EQ(queue().front().name(), "hero_n405");

    // The queue holds twelve entries at this point, and the newcomer must still end up last.
    hero_pools().enqueue("hero_skor7"_kind, 24);
    EXPECT_EQ(queue().back().name(), "hero_skor7");
}

} // namespace
} // namespace ossuvel
