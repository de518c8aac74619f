/*
 * Plays the slot selection screen by mouse, keyboard and pad: choosing, playing and erasing slots,
 * switching the mode, changing the language, and the requests made on phones. Most tests share a
 * fixture that opens the second slot, whose save number is 200, and waits for its row or question
 * card to settle before clicking. Results are read from the saves and from the last drawn frame,
 * and some tests restart the game to show that a change was really stored.
 */
#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/utf8.h"
#include "frontend/slot_card.h"
#include "frontend/slots.h"
#include "platform/folders.h"
#include "platform/image.h"
#include "shell/help_icons.h"
#include "shell/local_store.h"
#include "shell/texts.h"
#include "state/frame_clock.h"
#include "state/room_return.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

using Slot = gameselect_reaper_parent;
using enum Slot::Action;

constexpr Room game_select = "gameselectroom"_room;

class GameSelect : public GameTest {
protected:
    // Looked up anew on each call, because entering the room or restarting replaces the instance.
    // The room must be open, as the result is dereferenced unchecked.
    static Slot& second_slot() { return *first<Slot>("gameselect_reaper2"_kind); }

    void open_second_slot() {
        enter(game_select);
        click(second_slot());
    }

    void press(Slot::Action action) {
        // The row's buttons take no click until it is usable, so a press straight after opening
        // the slot would be lost.
        until([] { return second_slot().row_usable(); }, 60);
        click(second_slot().button_place(action));
    }

    void answer(Kind kind, bool yes) {
        const SlotCard* card = first<SlotCard>(kind);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its next step.
        ASSERT_NE(card, nullptr);
        // The card moves in, so the place of its buttons is asked for only once it rests.
        until([card] { return card->at_rest(); }, 60);
        click(yes ? card->yes_place() : card->no_place());
        // The wait looks the card up by kind, since the pointer above is stale once the card has
        // gone.
        until([kind] { return !exists(kind); }, 60);
    }
};

TEST_F(GameSelect, ASlotPlayedWhileStillAppearingIsInUse) {
    open_second_slot();
    until([] { return second_slot().row_usable(); });
    // Guards the scenario: if the row became usable only after the slot had finished appearing,
    // the rest would pass without testing the early press.
    ASSERT_EQ(second_slot().status(), Slot::Status::appearing);
    press(play);
    EXPECT_EQ(current_room(), "loadingroom"_room);
    EXPECT_EQ(save_slot().playersave, 200);

    // The restart makes the status come from the stored slot rather than from the instance that
    // was pressed.
    restart();
    enter(game_select);
    EXPECT_EQ(second_slot().status(), Slot::Status::in_use);
    EXPECT_EQ(second_slot().counter(), "00");
}

TEST_F(GameSelect, ErasingASlotLeavesTheOthersByteForByte) {
    for (int slot : save_slot_numbers) {
        // Each slot gets its own number as money, so that contents mixed up between slots would
        // show.
        store(saves::money.in_slot(slot), slot);
        store(saves::fate_mode.in_slot(slot), true);
        store(saves::slot_status(slot), SlotStatus::in_use);
    }
    const auto other_files = [this] {
        return std::array{save_folder().read("stats100.ini"), save_folder().read("dlc_stats300.ini")};
    };
    // Read before the slot is opened, so that opening, refusing and erasing are all held to
    // leaving these files alone.
    const auto before = other_files();
    open_second_slot();

    press(erase);
    answer(SlotCard::erase_question, false);
    EXPECT_TRUE(save_folder().exists("stats200.ini"));
    // After a refusal the row must come back to life, or the second press would have nothing to
    // click.
    EXPECT_TRUE(second_slot().row_usable());

    press(erase);
    answer(SlotCard::erase_question, true);
    EXPECT_FALSE(save_folder().exists("stats200.ini") || save_folder().exists("dlc_stats200.ini"));
    EXPECT_EQ(other_files(), before);
    EXPECT_EQ(load(saves::slot_status(200)), SlotStatus::empty);
    EXPECT_EQ(load(saves::slot_status(300)), SlotStatus::in_use);
    EXPECT_EQ(second_slot().counter(), "00");
    EXPECT_FALSE(frame_clock().paused());
}

TEST_F(GameSelect, TheFateModeOpensOnlyAfterTheFinal) {
    // Stage 49 alone is not enough: without gamefinal the switch brings a notice instead of a
    // question, and the mode stays off.
    store(saves::last_stage.in_slot(200), 49);
    open_second_slot();
    press(switch_mode);
    answer(SlotCard::probation_notice, true);
    EXPECT_FALSE(load(saves::fate_mode.in_slot(200)));

    store(saves::gamefinal.in_slot(200), true);
    open_second_slot();
    // The switch goes both ways, and the counter follows at once: 001 in the fate mode, then 49,
    // the last stage stored above, on coming back.
    for (bool fate : {true, false}) {
        press(switch_mode);
        answer(SlotCard::mode_question, true);
        EXPECT_EQ(load(saves::fate_mode.in_slot(200)), fate);
        EXPECT_EQ(second_slot().counter(), fate ? "001" : "49");
    }
}

TEST_F(GameSelect, PadBChoosesTheThirdSlotOverTheOthersAndThenBacksOut) {
    use_pad();
    enter(game_select);
    // Tapped without running a frame, so that X arrives together with the B below and the two
    // compete for the choice.
    input().standard_pad.buttons.tap(pad_x);
    pad(pad_b);
    EXPECT_EQ(gase_reapernum(), "gameselect_reaper3"_kind);
    wait(20);
    pad(pad_b);
    wait();
    EXPECT_FALSE(gase_reapernum());
    EXPECT_FALSE(frame_clock().paused());
}

// The row of a slot stands where the first visit's hints do: a slot taken by the pad, before they come or
// while they show, leaves none of them standing over its buttons.
TEST_F(GameSelect, TheFirstVisitsHintsMakeWayForAChosenSlotsRow) {
    const auto hints_standing = [] {
        // Hints that are on their way out do not count, so a slot may be taken without waiting for
        // them to fade.
        int standing = 0;
        for (const help_button_empty& hint : each<help_button_empty>()) standing += !hint.vanishing();
        return standing;
    };
    use_pad();
    enter(game_select);
    pad(pad_x);
    // Longer than the 40 frames after which the hints stand on the later visit, so a zero here
    // means that they were held back, not merely late.
    wait(60);
    EXPECT_EQ(hints_standing(), 0) << "taken before they come";
    pad(pad_b);
    wait(40);
    EXPECT_EQ(hints_standing(), 0) << "nor on backing out of the row";

    restart();
    use_pad();
    enter(game_select);
    wait(40);
    EXPECT_EQ(hints_standing(), 5) << "the next visit shows them";
    pad(pad_y);
    EXPECT_EQ(hints_standing(), 0) << "taken while they show";
}

// The row of hints, the settings', the slots' and the language's, is pressed in turn from left to right, one
// press at a time.
TEST_F(GameSelect, TheRowOfHintsIsPressedInTurnOneAtATime) {
    enter(game_select);
    wait(40);
    std::vector<const help_button_empty*> row;
    for (const help_button_empty& hint : each<help_button_empty>()) row.push_back(&hint);
    ASSERT_EQ(row.size(), 5u);
    // Sorted by place, because the order in which instances are listed need not be the order on
    // the screen.
    std::ranges::sort(row, {}, [](const auto* hint) { return hint->position.x; });
    std::vector<std::size_t> presses;
    for (int frame = 0; frame < 300; ++frame) {
        wait(1);
        std::vector<std::size_t> pressed;
        for (std::size_t hint = 0; hint < row.size(); ++hint)
            if (whole(row[hint]->frame) % 2 == 1) pressed.push_back(hint);
        ASSERT_LE(pressed.size(), 1u) << "two at once in frame " << frame;
        // A press lasts several frames and is noted once, when it passes to another hint.
        if (!pressed.empty() && (presses.empty() || presses.back() != pressed.front()))
            presses.push_back(pressed.front());
    }
    ASSERT_GE(presses.size(), row.size()) << "some are never pressed";
    // The turn may start anywhere, for example 3, 4, 0, 1, 2. With five presses or more, each one
    // place after the last, no hint can have been missed.
    for (std::size_t press = 1; press < presses.size(); ++press)
        EXPECT_EQ(presses[press], (presses[press - 1] + 1) % row.size()) << "out of turn";
}

TEST_F(GameSelect, AFlagOrThePadChangesTheLanguageAndANewButtonRidesIn) {
    enter(game_select);
    wait(60);
    ASSERT_GT(count("help_button_empty"_kind), 0) << "a first visit shows its hints";
    click(*first("gameselect_language"_kind));
    wait(20);
    EXPECT_EQ(count("help_button_empty"_kind), 0) << "the first visit's hints stand dimmed beside the flags";
    const auto button_drawn = [&] {
        // The span comes out empty, with left not below right, when nothing of the sprite was
        // drawn.
        const auto [left, right] = drawn_span(engine(), "s_gameselect_language"_sprite);
        return left < right;
    };
    EXPECT_FALSE(button_drawn()) << "the button's flag peeks out under the picker's veil";
    // Escape must leave the picker open, for the click on the next line still has to land on a
    // flag.
    key(Key::escape);
    click({1110, 1200});
    EXPECT_EQ(load(saves::language), Language::ro);
    EXPECT_NEAR(until([] { return !frame_clock().paused(); }), 120, 1);
    EXPECT_TRUE(button_drawn());
    // The old button must be gone when the clock runs again, leaving one that shows the new flag
    // and has already reached its place.
    ASSERT_EQ(count("gameselect_language"_kind), 1);
    const Instance& button = *first("gameselect_language"_kind);
    EXPECT_EQ(button.frame, number_of(Language::ro));
    EXPECT_NEAR(button.position.y, 882, 1e-6);

    use_pad();
    pad(PadButton::right_shoulder);
    EXPECT_EQ(settings().lang, Language::ru);
}

// The flags fade in, and take a click from the first frame in which they show.
TEST_F(GameSelect, AFlagTakesAQuickClickWhileItFadesIn) {
    enter(game_select);
    click(*first("gameselect_language"_kind));
    // The same point as the later click, which does choose Russian, so it is the moment and not
    // the place that makes this one fail.
    click({670, 800});
    EXPECT_NE(load(saves::language), Language::ru) << "a click before the flags show";
    wait(1);
    ASSERT_LT(first("gameselect_flags"_kind)->alpha, 0.5);
    click({670, 800});
    EXPECT_EQ(load(saves::language), Language::ru);
}

// The letters of the texts in the last frame, spaces left out. A letter and its shadow, and a letter twice
// in a row, are one.
std::u32string drawn_letters(const Engine& engine) {
    std::u32string letters;
    for (const auto& entry : engine.draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* glyph = quad ? std::get_if<GlyphFill>(&quad->fill) : nullptr;
        // The comparison is with the last letter kept, and spaces are skipped before it, so
        // doubles merge across a space too: "all letters" becomes "aleters". The function below
        // must reduce its text in the same way for the search to work.
        if (glyph && glyph->character != U' ' && (letters.empty() || letters.back() != glyph->character))
            letters += glyph->character;
    }
    return letters;
}

// Whether a text of a table is on the screen, style codes and line breaks aside.
bool shows(const Engine& engine, std::string_view text) {
    std::u32string letters;
    const std::u32string characters = decode_utf8(text);
    for (std::size_t at = 0; at < characters.size(); ++at) {
        // A backslash and the character after it are both passed over, so a style code or line
        // break leaves no letter behind.
        if (characters[at] == U'\\')
            ++at;
        else if (characters[at] != U' ' && (letters.empty() || letters.back() != characters[at]))
            letters += characters[at];
    }
    // An empty text is refused first, since searching for an empty string succeeds on any screen.
    return !letters.empty() && drawn_letters(engine).find(letters) != std::u32string::npos;
}

// A player leaves the hub for the main menu, picks Romanian and plays on: the options, the calendar and the
// stage's briefing speak it, and none of them English.
// Every flag of the picker hangs in one gilt frame: the rim of its picture, three pixels deep, is the same
// in all ten, so that no flag runs out to the edge bare or over its frame.
TEST(LanguagePicker, HangsEveryFlagInOneFrame) {
    const std::optional<Image> strip = read_png(find_data_folder() / "sprites" / "s_gameselect_flags.png");
    ASSERT_TRUE(strip);
    constexpr int flags = 10, depth = 3;
    ASSERT_EQ(strip->width % flags, 0);
    const int width = strip->width / flags;
    const auto on_rim = [&](int x, int y) {
        // The distance to the nearest edge, which is 0 on the outermost pixels; with a depth of 3,
        // distances 0, 1 and 2 belong to the rim.
        return std::min({x, y, width - 1 - x, strip->height - 1 - y}) < depth;
    };
    // Flag 0 is the pattern, so the comparison starts at 1 and sets each pixel against the one at
    // the same place within the first flag.
    for (int flag = 1; flag < flags; ++flag) {
        int unlike = 0;
        for (int y = 0; y < strip->height; ++y)
            for (int x = 0; x < width; ++x)
                if (on_rim(x, y) && !(strip->at(flag * width + x, y) == strip->at(x, y))) ++unlike;
        EXPECT_EQ(unlike, 0) << "pixels of the rim of flag " << flag << " unlike the first's";
    }
}

TEST_F(GameSelect, ANewLanguageReachesEveryScreenAtOnce) {
    load_slot();
    store(saves::prologue_seen, true);
    enter("apocalypseroom"_room);
    wait(40);
    key(Key::escape);
    until("optionsmainroom", 60);
    wait(20);
    click(*first("optionsmain_mainmenugo"_kind));
    wait(20);
    click(*first("optionsmainmenugo_yes"_kind));
    ASSERT_EQ(current_room(), game_select);

    wait(20);
    click(*first("gameselect_language"_kind));
    wait(20);
    key(Key::escape);
    click({1110, 1200});
    ASSERT_EQ(settings().lang, Language::ro);
    until([] { return !frame_clock().paused(); }, 200);

    click(*first<Slot>("gameselect_reaper1"_kind));
    until([] { return first<Slot>("gameselect_reaper1"_kind)->row_usable(); }, 60);
    click(first<Slot>("gameselect_reaper1"_kind)->button_place(play));
    until("apocalypseroom", 600);
    key(Key::escape);
    until("optionsmainroom", 60);
    wait(20);
    // Both texts are copied out, and the language is put back to Romanian before returning,
    // because the screens that follow must go on in it.
    const auto in_both = [](const TextTable& table, int row, int field = 0) {
        const std::string romanian = table(row, field);
        change_language(Language::en);
        const std::string english = table(row, field);
        change_language(Language::ro);
        return std::pair(romanian, english);
    };
    const auto expect_romanian = [&](std::pair<std::string, std::string> texts) {
        // A text that reads the same in both languages would make the next two checks contradict
        // each other.
        EXPECT_NE(texts.first, texts.second);
        EXPECT_TRUE(shows(engine(), texts.first)) << texts.first;
        EXPECT_FALSE(shows(engine(), texts.second)) << texts.second;
    };
    expect_romanian(in_both(tr_text_optionsmain, 0));
    expect_romanian(in_both(tr_text_optionsmain, 3));

    click(*first("optionsmain_continue"_kind));
    until("apocalypseroom", 60);
    enter("stageselectroom"_room);
    wait(40);
    expect_romanian(in_both(tr_text_stageselect, 10));
    click(*first("stageselect_playreplay"_kind));
    until("playroom", 600);
    wait(300);
    expect_romanian(in_both(tr_text_brief_death, 0));
}

TEST_F(GameSelect, EscapeLeadsToTheOptionsUnlessASlotIsChosen) {
    open_second_slot();
    key(Key::escape);
    // Longer than the 30 frames that the options take to open below, so if this Escape had
    // counted, the row would be gone before the press on its back button.
    wait(40);
    press(back);
    key(Key::escape);
    EXPECT_EQ(until([] { return room_return().optmain_prevroom == game_select; }, 60), 30);
}

// A player who answers the rating request as the test says.
struct Phone : LocalStore {
    void ask(std::string_view, std::string_view) override { ++questions; }
    // Hands an answer over once and forgets it, so one reply cannot settle two questions.
    std::optional<bool> take_answer() override { return std::exchange(answer, std::nullopt); }
    void open_store_page() override { ++pages_opened; }

    std::optional<bool> answer;
    int questions = 0;
    int pages_opened = 0;
};

TEST(GameSelectOnPhones, EverySixthVisitAsksForARatingUntilTheAnswerIsYes) {
    for (System system : {System::ios, System::android, System::gnu_linux}) {
        TestGame game({.system = system});
        use_store_services(std::make_unique<Phone>());
        // The game owns the store from here on, and the reference stays good while this store is
        // in use.
        auto& phone = dynamic_cast<Phone&>(store_services());
        for (int visit = 1; visit <= 20; ++visit) {
            game.enter(game_select);
            // The question comes on visits 6 and 12. The first gets a no, so it is asked again;
            // the second gets a yes, so visit 18 stays quiet. Android asks as often, but without
            // pausing the clock.
            EXPECT_EQ(frame_clock().paused(), system == System::ios && (visit == 6 || visit == 12));
            phone.answer = visit == 12;
            game.wait();
            EXPECT_FALSE(frame_clock().paused());
        }
        EXPECT_EQ(phone.questions, system == System::gnu_linux ? 0 : 2);
        EXPECT_EQ(phone.pages_opened, system == System::gnu_linux ? 0 : 1);
    }
}

TEST(GameSelectOnPhones, AndroidSignsInUnaskedOnlyOnce) {
    TestGame game({.system = System::android});
    game.enter(game_select);
    game.wait(16);
    EXPECT_TRUE(store_services().is_signed_in());
    // This click signs the player out, and the next visit has to respect that instead of signing
    // in again.
    game.click(*first("google_button2"_kind));
    game.enter(game_select);
    game.wait(16);
    EXPECT_FALSE(store_services().is_signed_in());
}

} // namespace
} // namespace ossuvel
