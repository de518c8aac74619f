/*
 * Checks how saved values travel between typed keys and the INI files of a save. A test stores
 * values, or plants raw file text with restart_with, then reads them back through load and
 * is_stored or compares the file's exact bytes. The restart in between builds a new engine over
 * the same disk, so what is read after it has to come from the files. The disk's write counter and
 * its full flag show when writes happen and what a refused one costs.
 */
#include "state/saves.h"

#include "state/bare_game.h"
#include "support/captured_errors.h"

namespace ossuvel {
namespace {

using Saves = BareGame;

TEST_F(Saves, ReadingCreatesNothingAndEveryTypeOutlastsARestart) {
    // With nothing on disk a key gives its default, here 500, or nullopt if it has none. The empty
    // listing afterwards shows that asking for a value does not create its file.
    EXPECT_EQ(load(saves::reputation(Horseman::death)), 500);
    EXPECT_EQ(load(saves::bonus1), std::nullopt);
    EXPECT_TRUE(disk.list().empty());

    // 0.1 + 0.2 is not the double nearest to 0.3, so the exact comparison after the restart fails
    // if the file holds too few digits.
    store(saves::day_time(3, 5), 0.1 + 0.2);
    store(saves::day_mark(3, 5), Mark::a_plus);
    store(saves::bonus1, Bonus::shield);
    store(saves::boosted_rival, Horseman::war);
    store(saves::chosen_desk, DeskTheme::pirate);
    store(saves::button_key(Binding::down), 'Q');
    store(saves::apoc_list1, {13, 1, 7});
    // An empty list is still a stored value: is_stored tells it from deathquests, which nothing
    // here has written.
    store(saves::apoc_list2, {});
    // Written to slot 300 while another slot is current, so the plain load of fate_mode below
    // still gives false and the file's name ends in 300.
    store(saves::fate_mode.in_slot(300), true);
    restart();

    EXPECT_EQ(load(saves::day_time(3, 5)), 0.1 + 0.2);
    EXPECT_EQ(load(saves::day_mark(3, 5)), Mark::a_plus);
    EXPECT_EQ(load(saves::chosen_desk), DeskTheme::pirate);
    EXPECT_EQ(load(saves::button_key(Binding::down)), 'Q');
    EXPECT_EQ(load(saves::apoc_list1), (std::vector{13, 1, 7}));
    EXPECT_TRUE(is_stored(saves::apoc_list2));
    EXPECT_FALSE(is_stored(saves::deathquests));
    EXPECT_FALSE(load(saves::fate_mode));
    EXPECT_EQ(disk.read("dlc_stats300.ini"), "[dlcmainmenu]\nenable=1\n");
    // The shield is written as 0, so a stored zero has to stay distinct from the nullopt that
    // bonus1 gave before.
    EXPECT_EQ(disk.read("stagebonus100.ini"), "[generatebonus]\nbonus1=0\n[penaltyreputation]\namount=1\n");
}

TEST_F(Saves, AMalformedOrOutOfRangeValueReadsAsAbsent) {
    // Besides plain range errors, these cover a fraction, trailing text, a decimal comma, a real
    // too large for a double, an integer too large for 32 bits and a quoted empty string.
    for (const std::string value :
         {"-1", "24", "2.5", "3x", "1,5", "nan", "inf", "1e999", "99999999999", "\"\""}) {
        restart_with("stats100.ini", "[reaper]\nlvl=" + value + "\n[stats]\nhireman=" + value);
        restart_with("stagebonus100.ini", "[generatebonus]\nbonus1=" + value + "\nbonus1bought=" + value);
        restart_with("settings.ini", "[sfx]\nsound_vol=" + value + "\n[button_key]\nbutton_left=" + value);
        EXPECT_FALSE(is_stored(saves::reaper_lvl)) << value;
        EXPECT_FALSE(is_stored(saves::hireman)) << value;
        EXPECT_FALSE(is_stored(saves::bonus1)) << value;
        EXPECT_FALSE(is_stored(saves::bonus1bought)) << value;
        // A refused value falls back to the key's default, not to the nearest edge: 24 gives a
        // volume of 1 because that is the default.
        EXPECT_EQ(load(saves::sound_vol), 1) << value;
        EXPECT_EQ(load(saves::button_key(Binding::left)), 'A') << value;
    }
    // Quotes and a fraction of zeros are accepted for a whole number. 23 is the highest level that
    // passes, since 24 is refused above.
    restart_with("stats100.ini", "[reaper]\nlvl=\"23.000000\"");
    EXPECT_EQ(load(saves::reaper_lvl), 23);
}

TEST_F(Saves, ANumberPushedPastItsRangeStopsAtTheEdge) {
    store(saves::music_vol, 0.5000000001);
    // Reputation starts at 500, so 500 - 600 = -100 stops at 0, both in the saved value and in the
    // running state.
    add_reputation(Horseman::death, -600);
    EXPECT_EQ(load(saves::music_vol), 0.5);
    EXPECT_EQ(load(saves::reputation(Horseman::death)), 0);
    EXPECT_EQ(horsemen_rep().rep[Horseman::death], 0);
}

TEST_F(Saves, ABatchIsOneWriteAndKeepsUnknownKeys) {
    restart_with("stats100.ini", "[mod]\ncolour=red\n");
    // Planting the file went through the same counted disk, so the count starts again from here.
    disk.writes = 0;
    {
        // While the batch lives, changes can be read but are not written; the end of this scope
        // sends both out in one write.
        const SaveBatch batch;
        add_money(7);
        EXPECT_EQ(add(saves::quests_done), 1);
        EXPECT_EQ(disk.writes, 0);
    }
    // The value is 7 already, and the count of 1 shows that storing an equal value writes nothing.
    store(saves::money, 7);
    EXPECT_EQ(disk.writes, 1);
    EXPECT_EQ(disk.read("stats100.ini"), "[mod]\ncolour=red\n[stats]\nmoney=7\nqu=1\n");
}

TEST_F(Saves, OnAFullDiskTheRunGoesOnAndCatchesUpLater) {
    store(saves::money, 5);
    disk.full = true;
    CapturedErrors errors;
    store(saves::money, 6);
    store(saves::money, 7);
    // Two stores are refused but one line is printed, so the failure is reported once and not at
    // each attempt.
    EXPECT_EQ(std::ranges::count(errors.release(), '\n'), 1);
    EXPECT_EQ(load(saves::money), 7);
    EXPECT_EQ(disk.read("stats100.ini"), "[stats]\nmoney=5\n");

    disk.full = false;
    // Storing some other value is enough to bring the held-back money out. After the restart, 7
    // can only come from the disk.
    store(saves::fullscreen, true);
    restart();
    EXPECT_EQ(load(saves::money), 7);
}

// However large, a file that can be read is taken whole: its progress is neither lost nor written over.
TEST_F(Saves, ALargeFileIsReadAndKeptWhole) {
    const std::string notes = std::string(3 << 20, 'n');
    restart_with("stats100.ini", "[mod]\nnotes=" + notes + "\n[stats]\nmoney=153\n");
    EXPECT_EQ(add(saves::money), 154);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts of three megabytes on a
    // failure.
    EXPECT_TRUE(disk.read("stats100.ini") == "[mod]\nnotes=" + notes + "\n[stats]\nmoney=154\n");
}

TEST_F(Saves, ErasingASlotLeavesTheOthersAndNothingOfItself) {
    // No key belongs to this file; only the number in its name ties it to slot 200, and it has to
    // go as well.
    disk.write("unknown200.ini", "");
    for (const int slot : save_slot_numbers) {
        store(saves::money.in_slot(slot), slot);
        store(saves::slot_status(slot), SlotStatus::in_use);
    }
    erase_save_slot(200);

    EXPECT_EQ(load(saves::money.in_slot(200)), 0);
    EXPECT_EQ(disk.list(), (std::vector<std::string>{"playersave.ini", "stats100.ini", "stats300.ini"}));
    // The status file is shared by the slots, so it stays and only the entry of slot 200 drops
    // from 2 to 0.
    EXPECT_EQ(disk.read("playersave.ini"), "[savestatus]\n100=2\n200=0\n300=2\n");
}

} // namespace
} // namespace ossuvel
