/*
 * Drives the editor room with clicks and keys, then reads the tables it wrote to the writer's
 * folder. The fixture enters the room, and table() parses the current mannequin's file, or an
 * empty document when none was written. The last test calls the text edit beneath this directly.
 */
#include "clients/sign_tables.h"
#include "editor/constructor.h"
#include "editor/register.h"
#include "editor/table_writer.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

// Points in the editor room where the tests click.
constexpr Vec2 family_row{1300, 600}, hat_row{1300, 1250};
constexpr Vec2 body{820, 900}, phrases_row{820, 1200}, floor_blood_row{820, 1300};

class Editor : public GameTest {
protected:
    Editor() { enter(editor_room); }

    static const Mannequin& mannequin() { return first<opt_constructor>()->mannequin(); }
    static IniDocument table() {
        return IniDocument(table_writer().folder().read(mannequin().file()).value_or(""));
    }
};

TEST_F(Editor, AnAppendedVariantReachesTheBodysWardrobe) {
    const std::string file = file_name_of(SignTable::theme);
    const std::string shipped = host().data.read(file).value();
    // The shipped table goes into the folder first, so the edit can be compared with it byte for
    // byte.
    table_writer().folder().write(file, shipped);
    for (int step = 0; step < 17; ++step) click(family_row, MouseButton::right); // round past the first
    ASSERT_EQ(mannequin().body(), "s_hero_th7_h1"_sprite);

    click(hat_row, MouseButton::right);
    key('z'); // on none
    EXPECT_EQ(table_writer().folder().read(file), shipped);
    for (int step = 0; step < 30; ++step) click(hat_row); // as far as the gap
    ASSERT_EQ(mannequin().variant("hat"), 16);
    click(hat_row, MouseButton::middle);

    const IniDocument before(shipped), after = table();
    EXPECT_EQ(after.get("s_hero_th7_h1", "hat"),
              std::string(before.get("s_hero_th7_h1", "hat").value()) + "016,");
    // The four bytes are "016,", so nothing else in the file has changed.
    EXPECT_EQ(table_writer().folder().read(file)->size(), shipped.size() + 4);
    bool worn = false;
    // The wardrobe is picked at random, so one draw could miss the new hat.
    for (int client = 0; client < 100; ++client)
        worn |= pick_wardrobe(after, mannequin().body(), rng()).signs[Sign::hat].sprite == "s_hat16"_sprite;
    EXPECT_TRUE(worn);
}

TEST_F(Editor, FlagsAreWrittenButUndressingIsNot) {
    click(floor_blood_row);
    click(body);
    // Both variants are back at none, yet the flags written before stay in the table.
    EXPECT_EQ(mannequin().variant("floorblood") + mannequin().variant("hat"), 0);
    EXPECT_EQ(table().get("s_hero_n70", "floorblood"), "001,002,003,004,005,");
    click(floor_blood_row, MouseButton::right);
    EXPECT_EQ(table().get("s_hero_n70", "floorblood"), "");
}

TEST_F(Editor, ThePromptWritesOnlyAnAcceptedAnswer) {
    click(phrases_row);
    click(floor_blood_row); // the prompt is modal
    key(Key::escape);
    EXPECT_TRUE(table_writer().folder().list().empty());

    click(phrases_row);
    // The quote, line break and backslash are dropped. A break kept before [x] would start a
    // second section, which the count below rules out.
    input().typed = "0012,\"\n[x]\\";
    key(Key::enter);
    EXPECT_EQ(table().get("s_hero_n70", "monolog"), "0000,0012,[x]");
    EXPECT_EQ(table().sections().size(), 1u);
}

TEST(TableText, OneLineChangesAndAnOddLayoutLosesNoValue) {
    // Text before and after setting k to 1 in section b. In the third case kk is not taken for k,
    // and the new line goes in before the blank one. The last case has spaces and \r\n, so the
    // document is written anew without quotes, and z survives.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "[b]\nk=\"1\"\n"},
        {"; note\n[b]\nk=0\nz=2\n", "; note\n[b]\nk=\"1\"\nz=2\n"},
        {"[b]\nkk=2\n\n[a]\nk=0", "[b]\nkk=2\nk=\"1\"\n\n[a]\nk=0\n"},
        {"[c]\nk=0\n", "[c]\nk=0\n\n[b]\nk=\"1\"\n"},
        {"[ b ]\r\nz = 2\r\n", "[b]\nk=1\nz=2\n"},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(with_ini_value(before, "b", "k", "1"), after);
}

} // namespace
} // namespace ossuvel
