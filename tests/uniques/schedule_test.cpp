/*
 * Checks which story clients the two generators put into the day's queue, at which stages and at
 * what chance. Each test fills the queue with one filler kind, runs a generator and looks at what
 * is no longer filler. The queue, the stage number and the saved records are shared state, so a
 * test sets those it depends on before each run.
 */
#include "uniques/schedule.h"

#include "uniques/story_fixture.h"

namespace ossuvel {
namespace {

using Names = std::set<std::string_view>;

class StorySchedule : public GameTest {
protected:
    static constexpr int certain = 100;
    static constexpr Kind filler = "hero_n1"_kind;

    StorySchedule() { load_slot(); }

    // Collects whoever turns up over many tries, since one run adds at most one client to the
    // thirty fillers. The chance is stored anew for each try because the generator changes it. A
    // newcomer must stand at places 3 to 9.
    static Names comers(int stage, int chance, int tries = 200) {
        Names found;
        stage_state().current_stage = stage;
        for (const SaveBatch batch; tries > 0; --tries) {
            std::vector<Kind>& queue = hero_pools().stageherolist;
            queue.assign(30, filler);
            store(saves::unique_chance, chance);
            scrUniqClientsGenerator();
            EXPECT_LE(queue.size(), 31U);
            for (int place = 0; place < std::ssize(queue); ++place) {
                if (queue[place] == filler) continue;
                EXPECT_TRUE(place >= 3 && place <= 9) << place;
                found.insert(queue[place].name());
            }
        }
        return found;
    }
};

TEST_F(StorySchedule, StoriesOpenByStageAndCloseByTheirEnding) {
    for (int quiet_day : {8, 14, 49, 50}) EXPECT_EQ(comers(quiet_day, certain), Names{});
    EXPECT_EQ(comers(9, certain),
              (Names{"hero_uniq1", "hero_uniq2", "hero_uniq4", "hero_uniq5", "hero_uniq13", "hero_uniq16"}));
    EXPECT_EQ(comers(44, certain).size(), 14U);

    // With each story ended well, the briber still comes until his own count reaches
    // bribes_offered.
    for (int number = 1; number <= story::stuntman; ++number) store(saves::uniq_done(number), Ending::good);
    EXPECT_EQ(comers(44, certain), Names{"hero_uniq2"});
    store(saves::uniq_count(story::briber), bribes_offered);
    EXPECT_EQ(comers(44, certain), Names{});
}

TEST_F(StorySchedule, AMissRaisesTheChanceAndOnlyAnOrdinaryDaySpendsIt) {
    // The miss lifts 0 to 7; stage 14 leaves 100 untouched; stage 3 spends it down to 35.
    comers(14, 0, 1);
    EXPECT_EQ(load(saves::unique_chance), 7);
    comers(14, certain, 1);
    EXPECT_EQ(load(saves::unique_chance), certain);
    comers(3, certain, 1);
    EXPECT_EQ(load(saves::unique_chance), 35);
}

TEST_F(StorySchedule, TheTimeTravellerKeepsHisAppointmentsWhateverTheRoll) {
    for (const auto& [visits, stage] : {std::pair{1, 5}, {2, 37}, {3, 15}, {4, 32}}) {
        store(saves::uniq_count(story::time_traveller), visits);
        for (int chance : {0, certain})
            EXPECT_EQ(comers(stage, chance, 20), Names{visits == 4 ? "hero_uniq12_angel" : "hero_uniq12"});
        EXPECT_FALSE(comers(36, certain).contains("hero_uniq12"));
    }
}

TEST_F(StorySchedule, AFateDayGetsTheVisitorsOfItsCards) {
    std::vector<Kind>& queue = hero_pools().stageherolist;
    queue.assign(30, filler);
    for (Card card : {Card::pinata, Card::bottle_pair}) activate(card);
    fate_cards().pinata.visitors = 3;
    scrUniqClientsGeneratorDLC();

    // 30 fillers, 3 pinata visitors and the pair make 35.
    EXPECT_EQ(queue.size(), 35U);
    EXPECT_EQ(std::ranges::count(queue, "fatecard_403_trigger"_kind), 3);
    EXPECT_LT(std::ranges::find(queue, "hero_uniq32"_kind), std::ranges::find(queue, "hero_uniq33"_kind));
    EXPECT_FALSE(active(Card::pinata));
    EXPECT_TRUE(active(Card::bottle_pair));
}

} // namespace
} // namespace ossuvel
