/*
 * Plays the rooms of the reaper's home: buying food, monuments, records and upgrades, walking
 * between rooms with the pad, and reading the leaderboard. A visit stores the purse, opens the
 * save slot, enters the room and closes the note that may greet the player, after which the test
 * clicks or presses as a player would. Results are read back from the saves, the audio, the store
 * services or the next stage, so a purchase is checked where it takes effect as well as where it
 * is paid for. The leaderboard tests read the frame's draw list instead.
 */
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "home/leaderboard.h"
#include "home/notes.h"
#include "shell/store_services.h"
#include "state/frame_clock.h"
#include "state/input_state.h"
#include "state/slot_loading.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

class Home : public GameTest {
protected:
    // Arrives in a room with so many skulls and reads its note.
    void visit(Room room, int skulls) {
        // The purse is stored before the slot is opened and the room entered, so the room starts
        // with that many skulls. A paused clock is the sign that a note is open; a room without
        // one goes straight on.
        wait(1);
        store(saves::money, skulls);
        open_save_slot();
        enter(room);
        if (frame_clock().paused()) read_note();
    }

    // A note must already be open, since the first one is used without a test for null. The wait
    // matters because buttons are found from the note's position, which has to have stopped
    // changing.
    HomeNote& settled_note() {
        until([] { return first<HomeNote>()->at_rest(); }, 60);
        return *first<HomeNote>();
    }

    // Works on an InfoNote alone: the reference cast throws std::bad_cast for a note of another
    // type. It returns after the note is gone, or when the 60 frames run out.
    void read_note() {
        click(dynamic_cast<InfoNote&>(settled_note()).ok_button());
        until([] { return !exists<HomeNote>(); }, 60);
    }

    // The offset is added to the position of the settled note, so the same offsets serve wherever
    // a note comes to rest.
    void answer(Vec2 button) { click(settled_note().position + button); }

    // The index starts at zero and counts down through the instances. For index 1 the first item
    // is passed as 1 drops to 0, and the second is returned. Too few instances throw, which fails
    // the test instead of handing back a wrong one.
    static Instance& nth(Kind kind, int index) {
        for (Instance& item : each(kind))
            if (index-- == 0) return item;
        throw std::out_of_range("too few instances");
    }
};

TEST_F(Home, TheFridgeExplainsItselfThenSellsUpToItsCapacity) {
    visit("reaper_room1"_room, 14);
    EXPECT_TRUE(load(saves::fate_prologue_seen));
    // From 85 the first purchase gives 95, and the second is cut at the capacity of 100. Together
    // they cost 10 of the 14 skulls.
    set_food(85);
    const Instance& fridge = *first("reaper_room1_holodilnik"_kind);

    click(fridge);
    click(fridge); // the note holds the room
    read_note();
    EXPECT_EQ(load(saves::money), 14);

    click(fridge);
    EXPECT_EQ(load(saves::food), 95);
    click(fridge);
    EXPECT_EQ(load(saves::food), 100);
    EXPECT_EQ(load(saves::money), 4);
    EXPECT_TRUE(store_services().is_unlocked("buymorefood"));

    // The fridge is empty again but 4 skulls are too few, so the click must leave the food at 0.
    set_food(0);
    click(fridge);
    EXPECT_EQ(load(saves::food), 0);
}

TEST_F(Home, TheShutFridgeStaysSolidWhileItCallsToBeOpened) {
    visit("reaper_room1"_room, 0);
    const Instance& fridge = *first("reaper_room1_holodilnik"_kind);
    // Sampled in each frame, since a check at the end alone could miss a dip in between. ASSERT
    // stops at the first bad frame, and the message gives its number.
    for (int frame = 0; frame < 120; ++frame) { // longer than one swell of its shine
        wait(1);
        ASSERT_EQ(fridge.alpha, 1) << "frame " << frame;
    }
}

TEST_F(Home, AMonumentCostsItsExactPriceAndDressesTheFateDay) {
    // One skull short of the price of 600. The yes must change nothing and leave the note open,
    // because the no that follows is clicked on that same note.
    visit("reaper_room2"_room, 599);
    const Instance& greece = nth("reaper_room2_monuments"_kind, 1);
    click(greece);
    answer(PurchaseNote::yes_offset);
    EXPECT_EQ(load(saves::chosen_desk), DeskTheme::classic);
    answer(PurchaseNote::no_offset);
    EXPECT_FALSE(frame_clock().paused());

    // The purse now holds exactly 600, so the purchase must go through and leave 0.
    add_money(1);
    click(greece);
    answer(PurchaseNote::yes_offset);
    EXPECT_EQ(load(saves::money), 0);
    EXPECT_TRUE(store_services().is_unlocked("mus_greece"));

    // Neither of these clicks may open a note. The desk expected on stage 100 is that of the
    // monument clicked last.
    click(nth("reaper_room2_monuments"_kind, 0));
    click(greece); // owned by now
    EXPECT_FALSE(exists<HomeNote>());
    stage(100);
    EXPECT_EQ(current_desk_theme(), DeskTheme::greece);
}

TEST_F(Home, ThePadBuysARecordWhichPlaysAtOnceAndAtWork) {
    visit("reaper_room3"_room, 250);
    use_pad();
    for (int step = 0; step < 3; ++step) pad(PadButton::right);
    pad(pad_a);
    // The result is dropped on purpose: the call is made for its wait, so that the second press
    // meets a note at rest.
    settled_note();
    pad(pad_a);
    wait(5);
    EXPECT_EQ(load(saves::money), 0);
    EXPECT_TRUE(audio().is_playing("music_theme_pirate"_sound));
    EXPECT_FALSE(audio().is_playing("music_mainplay"_sound));

    stage(100);
    EXPECT_TRUE(audio().is_playing("music_theme_pirate"_sound));
}

TEST_F(Home, UpgradesTakeRisingPricesAndIgnoreADoublePress) {
    // The sum covers two sandglass levels at 50 and 52 and one fridge level at 50, and leaves 54.
    visit("reaper_room4"_room, 50 + 52 + 50 + 54);
    for (const Kind kind : {"reaper_room4_sandglass"_kind, "reaper_room4_holodilnik"_kind}) {
        const Instance& invention = *first(kind);
        click(invention);
        read_note();
        click(invention);
        EXPECT_TRUE(audio().is_playing(
            kind == "reaper_room4_holodilnik"_kind ? "sound_thud"_sound : "sound_clock_chronos1"_sound));
        // This click follows the purchase at once and must be ignored. After 31 frames the next
        // one counts again, so each invention gets two real attempts.
        click(invention);
        wait(31);
        click(invention);
    }
    EXPECT_EQ(load(saves::timer_upgrade), 2);
    EXPECT_EQ(load(saves::food_upgrade), 1);
    EXPECT_EQ(load(saves::money), 54); // one short of the second portal
    EXPECT_EQ(fate_state().onstage_foodmax(), 108);

    // The level is set directly to test a price far along without buying thirteen times. The rise
    // is not a fixed step: adding 5 a level to the first 50 would give 115, not 114.
    fate_state().upgrade_food.level = 13;
    EXPECT_EQ(fate_state().upgrade_food.next_price(), 114);
}

TEST_F(Home, ThePadBuysBothUpgradesForTheNextDayAndLeavesByTheDoor) {
    // With these marked as seen, no explanation opens to swallow the pad presses that follow each
    // other below.
    for (const auto& seen :
         {saves::room4sandglass, saves::room4holod, saves::room5door, saves::home_room_seen(5)})
        store(seen, true);
    visit("reaper_room4"_room, 100);
    use_pad();
    // The first two buttons spend 50 skulls each, the shoulders walk on, and the last press takes
    // the door.
    for (const PadButton button : {pad_x, pad_y, PadButton::right_shoulder, PadButton::right_shoulder, pad_a})
        pad(button);
    EXPECT_EQ(current_room(), "fateroom"_room);
    EXPECT_EQ(load(saves::money), 0);
    stage(100);
    EXPECT_EQ(stage_state().stagetimermax, 123);
    EXPECT_EQ(fate_state().onstage_foodmax(), 108);
}

TEST_F(Home, ANoteOpenedOnTheWayOutDoesNotHoldTheNextRoom) {
    visit("reaper_room2"_room, 0);
    // The tap is left pending and the click follows without a wait between them, so the room is
    // left while the monument answers the click.
    input().keys.tap(Key::escape);
    click(nth("reaper_room2_monuments"_kind, 1));
    ASSERT_EQ(current_room(), "optionsmainroom"_room);
    key(Key::escape);
    ASSERT_EQ(current_room(), "reaper_room2"_room);
    // A pause left over from the abandoned note would freeze the room after the return.
    EXPECT_FALSE(frame_clock().paused());
}

// The shoulders walk also for a player who has not made the pad lead.
TEST(HomeWalk, TheShouldersPassTheLeaderboardOnlyWhereThereIsOne) {
    // Each row gives the system, whether the pad leads or is merely plugged in, and the room
    // expected after room 4. Where there is no leaderboard, room 6 is skipped and room 5 follows.
    for (const auto& [system, by_pad, next] : {std::tuple{System::gnu_linux, true, "reaper_room6"_room},
                                               {System::macos, true, "reaper_room5"_room},
                                               {System::gnu_linux, false, "reaper_room6"_room}}) {
        TestGame game({.system = system});
        game.wait(1);
        for (int room : {4, 5}) store(saves::home_room_seen(room), true);
        game.enter("reaper_room4"_room);
        by_pad ? game.use_pad() : game.plug_in_pad();
        game.pad(PadButton::right_shoulder);
        EXPECT_EQ(current_room(), next);
        game.pad(PadButton::left_shoulder);
        EXPECT_EQ(current_room(), "reaper_room4"_room) << next.name();
    }
}

// The characters drawn in the last frame, in drawing order, shadows included.
std::u32string drawn_characters(const Engine& engine) {
    // Unlike a set, the string keeps order and repeats, so a glyph that is drawn twice appears
    // twice.
    std::u32string characters;
    for (const auto& entry : engine.draw_list())
        if (const auto* quad = std::get_if<Quad>(&entry))
            if (const auto* glyph = std::get_if<GlyphFill>(&quad->fill)) characters += glyph->character;
    return characters;
}

// The places that nobody holds yet keep their own numbers and question marks for a name and a score, as a
// board with no fate day on it does in every place. The marks stand in the middle of the empty sockets of
// their plates, set as closely as the letters of a word, with the socket's floor showing either side of them.
TEST_F(Home, TheLeaderboardMarksThePlacesNotYetTaken) {
    open_save_slot();
    for (const int score : {7, 12, 3}) store_services().upload_score(fate_leaderboard, score);
    enter("reaper_room6"_room);
    wait(2);
    // The scores 7, 12 and 3 are ranked from the highest, so the text runs 1 Reaper 12, 2 Reaper
    // 7, 3 Reaper 3 with nothing between the parts.
    std::u32string expected = U"1Reaper122Reaper73Reaper3";
    for (const std::u32string_view place : {U"4", U"5", U"6", U"7", U"8", U"9", U"10"})
        (expected += place) += std::u32string(18, U'?');
    EXPECT_EQ(drawn_characters(engine()), expected);

    struct Socket {
        double left, right; // from the board's left
        std::vector<Rect> marks;
    };
    // The sockets' edges, measured from the board's position: the name's first, then the score's.
    Socket name{238, 962, {}}, score{982, 1126, {}};
    const Vec2 board = first("reaper_room6_board"_kind)->position;
    // Rows are 36 apart and the first begins at 320, so the fourth begins 320 + 108 = 428 below
    // the board's position.
    const double fourth_place = board.y + 320 + 36 * 3;
    for (const auto& entry : engine().draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* glyph = quad ? std::get_if<GlyphFill>(&quad->fill) : nullptr;
        // The tolerance of 4 admits both drawings of a mark, while the neighbouring rows, 36 away,
        // stay out.
        if (!glyph || glyph->character != U'?' || std::abs(quad->corners[0].y - fourth_place) > 4) continue;
        // Moving the cell by minus the board's position puts it in the same terms as the sockets.
        // A cell that begins left of 962 belongs to the name, the others to the score.
        const Rect cell = bounds_of(quad->corners).moved(Vec2{} - board);
        (cell.left < name.right ? name : score).marks.push_back(cell);
    }
    ASSERT_EQ(name.marks.size(), 12); // the fourth place's, each mark cut and then lit
    ASSERT_EQ(score.marks.size(), 6);
    for (Socket* socket : {&name, &score}) {
        // Sorted from left to right, the first and last marks give the ends of the row whatever
        // order they were drawn in.
        std::ranges::sort(socket->marks, {}, &Rect::left);
        const double left = socket->marks.front().left, right = socket->marks.back().right;
        // The middles to be met are 600 for the name and 1054 for the score.
        EXPECT_NEAR((left + right) / 2, (socket->left + socket->right) / 2, 2);
        EXPECT_GT(left - socket->left, 3 * art_scale) << "not edge to edge";
        EXPECT_GT(socket->right - right, 3 * art_scale) << "not edge to edge";
        const double cell = socket->marks.front().width();
        // Each mark is drawn twice, so half the count is the number of places: 6 cell widths for
        // the name and 3 for the score, with 1 to spare for rounding.
        EXPECT_LE(right - left, cell * (socket->marks.size() / 2) + 1) << "as close as the letters of a word";
    }
}

TEST(Leaderboard, NamesAreCutByCharactersAndSlightOnesReplaced) {
    EXPECT_EQ(board_name("Mort the Third of Nowhere"), "Mort the Third of No");
    // Each of these letters takes two bytes in UTF-8. A cut at 20 bytes would leave ten of them,
    // where 20 characters are wanted.
    EXPECT_EQ(board_name("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
    EXPECT_EQ(board_name("a b c d"), "Unknown Reaper");
}

} // namespace
} // namespace ossuvel
