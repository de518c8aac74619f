/*
 * Checks which achievements are reported to the phone and what the local store keeps. start_on()
 * restarts the game on a given system with a ListeningStore, which adds each identifier it is
 * given to the fixture's reports. Those are not cleared between starts, so a test can compare
 * several in a row.
 */
#include "shell/achievements.h"

#include "engine/ini.h"
#include "shell/local_store.h"
#include "state/bare_game.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using Reports = std::vector<std::string>;

class Achievements : public BareGame {
protected:
    void start_on(System system) {
        // Set before the restart, so that the game starts on that system; the listening store must
        // be in place before load_achios() runs.
        machine.system = system;
        restart();
        use_store_services(std::make_unique<ListeningStore>(reports));
        load_achios();
    }

    Reports reports;

private:
    class ListeningStore : public LocalStore {
    public:
        explicit ListeningStore(Reports& reports) : reports_(reports) {}
        void report_to_phone(std::string_view identifier) override { reports_.emplace_back(identifier); }

    private:
        Reports& reports_;
    };
};

TEST_F(Achievements, IosHearsOfEachOnceAndAndroidEveryTime) {
    for (const System system :
         {System::gnu_linux, System::ios, System::ios, System::android, System::android}) {
        start_on(system);
        post(Achievement::eventwar);
        post(Achievement::crab);
        store_achios();
    }
    // Linux reports nothing, the first iOS start two and the second none, and each Android start
    // two. iOS also uses other identifiers.
    EXPECT_EQ(reports, (Reports{"ov_eventwar", "ov_98", "eventwar", "crab", "eventwar", "crab"}));
}

TEST_F(Achievements, TheCatalogueIsWhole) {
    start_on(System::android);
    // Both ranges start below zero, and not every number has an entry: 205 calls leave 107
    // achievements stored and 99 reports.
    for (int number = -1; number < 73; ++number) post(Achievement{number});
    for (int number = -1; number < 130; ++number) scrAchievementDLC(number);

    const IniDocument stored(*disk.read("store.ini"));
    EXPECT_EQ(stored.sections().at("achievements").size(), 107u);
    EXPECT_EQ(stored.sections().at("statistics").size(), 6u);
    EXPECT_EQ(stored.get("statistics", "stat_fatefour_plays"), "1");
    EXPECT_EQ(reports.size(), 99u);
}

TEST_F(Achievements, TheLocalStoreOutlastsRestartsAndErasedSlots) {
    post(Achievement::sinner);
    for (int score = 1; score <= 12; ++score) {
        // Uploads 5, 10, 2, 7 and so on: each score from 1 to 12 once, out of order. The top ten
        // therefore run from 12 down to 3.
        store_services().upload_score(fate_leaderboard, score * 5 % 13);
        count_up(Statistic::stat_tohell_count);
    }
    for (const int slot : save_slot_numbers) erase_save_slot(slot);
    restart();

    EXPECT_TRUE(is_unlocked(Achievement::sinner));
    EXPECT_FALSE(is_unlocked(Achievement::resurrection));
    EXPECT_EQ(store_services().statistic("stat_tohell_count"), 12);

    store_services().request_top_scores(fate_leaderboard, 10);
    const auto top = store_services().take_top_scores().value();
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(std::tie(top[0].rank, top[0].score, top[9].rank, top[9].score), std::tuple(1, 12, 10, 3));
    // Taking the scores hands them over once; a second take finds none.
    EXPECT_FALSE(store_services().take_top_scores());
}

} // namespace
} // namespace ossuvel
