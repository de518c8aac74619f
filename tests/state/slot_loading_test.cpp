/*
 * Checks what open_save_slot builds from a slot's files: the calendar, the deck, the upgrades and
 * the state of a run. Files are planted on the fixture's disk, the slot is chosen through
 * playersave, and the live state is compared after opening. One test moves from a full slot to an
 * empty one, so whatever the opening fails to reset shows up as a difference.
 */
#include "state/slot_loading.h"

#include "state/bare_game.h"
#include "state/fate_cards.h"
#include "state/hero_pools.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using SlotLoading = BareGame;

// Fetched anew at each call, because a restart replaces the engine and with it the state behind
// such a reference.
std::vector<Card>& deck() {
    return fate_state().fate_cards_enable_list;
}

TEST_F(SlotLoading, ANewSlotHasTheFirstDayAndAShuffledStartingDeck) {
    open_save_slot();

    EXPECT_EQ(deck().size(), 42u);
    EXPECT_TRUE(std::ranges::is_permutation(deck(), starting_deck()));
    // A permutation alone would also accept an unshuffled deck. The next check ties the stored
    // deck to the live one, order included.
    EXPECT_FALSE(std::ranges::is_sorted(deck()));
    EXPECT_EQ(load_deck(), deck());
    // The set drops repeats, so this counts 138 different cards, not entries.
    EXPECT_EQ(
        std::set(fate_state().fate_cards_full_list.begin(), fate_state().fate_cards_full_list.end()).size(),
        138u);
    EXPECT_EQ(ss_calendar().at(1, 2).ss_day_available, DayState::locked);
    EXPECT_EQ(ss_calendar().at(3, 7).ss_day_clientsmax, 40);
    EXPECT_EQ(disk.read("stageselectroom100.ini"), "[week1]\nday1available=1\n");
    EXPECT_EQ(disk.list().size(), 2u);
}

TEST_F(SlotLoading, NothingOfOneSlotLeaksIntoTheNext) {
    disk.write("stats200.ini", "[stats]\nmoney=90\nwar_rep=250\nhireman=war\n[reaper]\nlvl=4");
    disk.write("stageselectroom200.ini", "[week2]\nday3mark=8\nday3time=71.5\n[set]\ncurrent_week=2");
    disk.write("dlc_upgrades200.ini", "[up]\nfd=13");
    const auto summary = [] {
        // Stage 10 is day 3 of week 2, as 7 + 3 = 10, which is the day that the planted file fills
        // in.
        const CalendarDay& day = ss_calendar().of_stage(10);
        return std::tuple(save_slot().money, save_slot().reaper_lvl, horsemen_rep().rep[Horseman::war],
                          horsemen_rep().onstage_hireman, day.ss_day_mark, day.ss_day_time,
                          ss_calendar().ss_current_week, fate_state().onstage_foodmax());
    };

    save_slot().playersave = 200;
    open_save_slot();
    // Mark 8 reads as a, and food level 13 turns the base of 100 into 204, which is 8 for each
    // level.
    EXPECT_EQ(summary(), std::tuple(90, 4, 250, Horseman::war, Mark::a, 71.5, 2, 204));

    // These changes are made in the running state and not in a slot's file, so reading the next
    // slot's files would not undo them by itself.
    activate(Card::slab);
    fate_cards().slab.presses = 3;
    stage_state().hellhealth() = 0;
    hero_pools().enqueue(Kind::named("leftover"), 9);
    save_slot().playersave = 100;
    open_save_slot();
    // Slot 100 has no files, so these are the defaults: an unplayed day has mark e and a time of
    // 666.
    EXPECT_EQ(summary(), std::tuple(0, 0, 0, Horseman::death, Mark::e, 666.0, 1, 100));
    EXPECT_FALSE(active(Card::slab));
    EXPECT_EQ(fate_cards().slab.presses, 0);
    EXPECT_EQ(fate_cards().flood.top_level, 430);
    EXPECT_TRUE(stage_state().all_doors_stand());
    EXPECT_TRUE(hero_pools().stageherolist.empty());
}

TEST_F(SlotLoading, AStoredDeckIsCleaned) {
    // The second argument is the stored flag that says whether the list was cleaned before.
    // Whichever it was, the flag is set after opening and the stored deck equals the live one.
    const auto open_with = [&](const std::string& list, const std::string& cleaned) {
        restart_with("fate_cards_available100.ini",
                     "[fate_cards_available]\nlist=" + list + "\n[cards]\nbugeraser1=" + cleaned);
        open_save_slot();
        EXPECT_EQ(load_deck(), deck());
        EXPECT_TRUE(load(saves::deck_cleaned));
    };
    using enum Card;

    // Not cleaned yet: the second 303 and the 142 are dropped, which leaves two cards.
    open_with("303,111,303,142,", "0");
    EXPECT_TRUE(std::ranges::is_permutation(deck(), std::vector{slab, no_stealers}));
    // Cleaned before: the repeated 303 stays and the order is kept, while entries that are no
    // whole number or no accepted card are skipped.
    open_with("303,x,111,,303,716,-5,100.5", "1");
    EXPECT_EQ(deck(), (std::vector{slab, no_stealers, slab}));
    // No entry survives here, and an empty result is replaced by the starting deck.
    open_with("99,226,junk", "1");
    EXPECT_TRUE(std::ranges::is_permutation(deck(), starting_deck()));
}

} // namespace
} // namespace ossuvel
