/*
 * Checks the sums behind a day on plain values, without starting a game: marks, reputation, shop
 * prices and offers, and the review of a career. The tests of a day start from first_play and
 * change one DayPlay step by step, so earlier changes still count in later checks.
 */
#include <set>

#include <gtest/gtest.h>

#include "cycle/day_sums.h"
#include "cycle/offer.h"
#include "cycle/review.h"

namespace ossuvel {
namespace {

// The default of 70 seconds lies under the A+ limit of 75, so only the clients or a test's own
// changes can spoil the mark.
DayPlay first_play(int clients, double seconds = 70) {
    DayPlay play;
    play.day.ss_day_available = DayState::open;
    play.newest_day = true;
    play.results.onstage_clients = clients;
    play.results.onstage_time = seconds;
    return play;
}

TEST(DaySums, TheMarkGoesByTheTimeOrElseByTheClientsServed) {
    using enum Mark;
    // A limit belongs to the worse mark: 74.9 is still A+ and 75 is already A. With 29 clients
    // even 10 seconds do not help, and the mark falls to C+.
    const std::tuple<int, double, Mark> cases[] = {{30, 74.9, a_plus}, {30, 75, a},      {30, 90, b_plus},
                                                   {30, 105, b},       {29, 10, c_plus}, {24, 10, c},
                                                   {5, 10, e_plus},    {4, 10, e}};
    for (const auto& [clients, seconds, mark] : cases)
        EXPECT_EQ(mark_of(first_play(clients, seconds)), mark) << clients << " in " << seconds;

    DayPlay play = first_play(30, 82);
    // 82 seconds alone would give A, and the bonus lifts it to A+. Clearing onstage_markaplus
    // brings it back to A with the bonus still bought.
    play.bought.bonusact[Bonus::extra_half_minute] = true;
    EXPECT_EQ(mark_of(play), a_plus);
    play.results.onstage_markaplus = false;
    EXPECT_EQ(mark_of(play), a);
}

TEST(DaySums, DeathPaysForSuccessAndHisRivalsForTheNewestDay) {
    using Changes = PerHorseman<int>;
    DayPlay play = first_play(30);
    play.bought.bonusact[Bonus::extra_reputation] = true;
    play.favoured = Horseman::hunger;
    // Success gives 250 to death and 10 to war, the rival passed in. Surrender drops both and
    // gives the favoured hunger 25.
    EXPECT_EQ(reputation_changes(play, Horseman::war), (Changes{250, 10, 0, 0}));
    play.surrendered = true;
    EXPECT_EQ(reputation_changes(play, Horseman::war), (Changes{0, 0, 25, 0}));
    play.hired = Horseman::plague;
    EXPECT_EQ(reputation_changes(play, Horseman::plague), (Changes{0, 0, 0, 275}));
    play.newest_day = false;
    EXPECT_EQ(reputation_changes(play, Horseman::war), (Changes{0, 0, 25, 100}));
}

TEST(ShopOffers, TheSurchargeIsOnTheSumOfTheRivals) {
    EXPECT_EQ(price_of(Bonus::repairman, {5000, 249, 0, 0}), 22);
    // 100 + 100 + 50 makes 250, which no rival holds alone.
    EXPECT_EQ(price_of(Penalty::cages, {0, 100, 100, 50}), 18);
    EXPECT_EQ(price_of(Bonus::extra_skulls, {0, 250, 250, 250}), 5);
}

TEST(ShopOffers, HoldOnlyWhatIsInStockAndGoesTogether) {
    Random random;
    std::set<int> bonuses, penalties;
    for (int draw = 0; draw < 1000; ++draw) {
        const ShopOffer offer = draw_offer({}, random);
        const int first = number_of(offer.bonus1);
        // An offer without a second bonus must hold a penalty, or value() throws.
        const int second = offer.bonus2 ? number_of(*offer.bonus2) : number_of(offer.penalty1.value());
        (offer.bonus2 ? bonuses : penalties).insert(second);
        EXPECT_FALSE((first == 1 || first == 2) && (second == 1 || second == 2));
        EXPECT_NE(offer.bonus2, offer.bonus1);

        const ShopOffer pending = draw_offer({{}, 30, 15, Penalty::lost_minute}, random);
        EXPECT_EQ(pending.penalty1, Penalty::lost_minute);
        EXPECT_TRUE((std::set{0, 4, 5}).contains(number_of(pending.bonus1)));
    }
    // A thousand draws give each number ample chance to turn up; bonus 3 and penalties 5, 6 and 7
    // must not.
    EXPECT_EQ(bonuses, (std::set{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(penalties, (std::set{0, 1, 2, 3, 4, 8, 9}));
}

TEST(Review, ScoresWhatTheCareerHolds) {
    Career career;
    career.reputations = {25, 1, 2, 3};
    career.quests = 8;
    career.calls = {7, 5};
    career.crates = 9;
    career.hell_stages = 10;
    career.mark_sum = 441;
    career.level = 4;
    career.final_stage = Ending::bad;
    career.stories = {{3, Ending::bad}, {13, Ending::medium}};
    const std::vector<ReviewPage> pages{{1, 0},   {2, 22}, {3, 33},    {5, 20},  {6, 100},
                                        {7, 200}, {8, 40}, {10, -100}, {23, -50}};
    // The pages are compared whole and in order, so an extra page fails as well.
    EXPECT_EQ(review_of(career), pages);
    EXPECT_EQ(final_grade(career, 7999), Mark::a);
    EXPECT_EQ(final_grade(career, 8000), Mark::a_plus);
    // An empty career stays at E even with the 8000 that lifts the other one to A+.
    EXPECT_EQ(final_grade({}, 8000), Mark::e);
}

} // namespace
} // namespace ossuvel
