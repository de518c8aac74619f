// Every language has all that English has, and every text fits the place that its screen has for it.

#include "engine/host.h"
#include "engine/storage.h"
#include "shell/text_layout.h"
#include "shell/texts.h"
#include "state/settings.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr int last_row = 9999;
constexpr int any_field = -1;

// The room for each field of some rows. Chinese and Korean have wider cells, and so fewer.
struct TextRoom {
    TextTable table;
    int first_row;
    int last_row;
    int cells;
    int wide_cells;
    int lines;
    int field = any_field;
};

constexpr TextRoom along_the_top(TextTable table) {
    return {table, 0, last_row, 39, 31, 5};
}

constexpr TextRoom speech(TextTable table, int first, int last) {
    return {table, first, last, 20, 12, 3};
}

constexpr TextRoom text_rooms[] = {
    along_the_top(tr_text_brief_death),
    along_the_top(tr_text_tutorial),
    along_the_top(tr_text_prankercall),
    along_the_top(tr_text_deathquests),
    along_the_top(tr_text_notdeathquests),
    along_the_top(tr_text_apoc_endquest),
    along_the_top(tr_text_apoc_trashtalk),
    along_the_top(dlc_tr_text_tutorial),
    along_the_top(dlc_tr_text_fatecall_stageend),
    speech(tr_text_herospeech, 0, 1246),
    {tr_text_herospeech, 1247, 1249, 39, 31, 5},
    speech(tr_text_herospeech, 1250, last_row),
    speech(dlc_tr_text_herospeech, 0, last_row),
    speech(tr_text_common, 41, 44),
    {tr_text_common, 45, 53, 30, 30, 1},
    {tr_text_common, 54, 54, 20, 20, 2},
    {tr_text_phrases_error, 1, last_row, 30, 30, 1},
    {tr_text_helpstickers, 0, last_row, 21, 18, 1, 0},
    {tr_text_optionsmain, 0, 11, 21, 21, 1},
    {tr_text_common, 37, 37, 30, 30, 1},
    {tr_text_common, 40, 40, 30, 30, 1},
    {tr_text_bonus, 0, last_row, 29, 29, 1, 0},
    {tr_text_bonus, 0, last_row, 30, 20, 3, 1},
    {tr_text_penalty, 0, last_row, 29, 29, 1, 0},
    {tr_text_penalty, 0, last_row, 30, 20, 3, 1},
    {tr_text_stagebonus, 1, 4, 10, 10, 1},
    {tr_text_stagebonus, 5, 6, 8, 8, 1},
    {tr_text_stageselect, 2, 3, 8, 8, 1},
    {tr_text_stageselect, 11, 12, 15, 15, 1},
    {tr_text_stageselect, 13, 14, 13, 13, 4},
    {tr_text_stageend, 0, 1, 11, 11, 1},
    {tr_text_stageend, 2, 4, 29, 29, 1},
    {tr_text_stageend, 14, 15, 29, 29, 1},
    {tr_text_stageend, 16, 17, 20, 20, 1},
    {tr_text_catastrophes, 0, 33, 20, 20, 3},
    {tr_text_catastrophes, 45, 74, 15, 15, 2},
    {dlc_tr_text_catastrophes, 0, last_row, 20, 20, 3},
    {dlc_tr_text_common, 0, 2, 30, 30, 1},
    {dlc_tr_text_common, 5, 7, 30, 30, 1},
    {dlc_tr_text_mainmenu, 0, 2, 20, 14, 5},
    {dlc_tr_text_fatecards, 100, last_row, 39, 31, 6},
    {dlc_tr_text_reaperroom, 1, 9, 20, 14, 7},
};

class ContentOfLanguage : public GameTest, public testing::WithParamInterface<Language> {
protected:
    static bool wide() { return GetParam() == Language::zh || GetParam() == Language::ko; }

    static TextRows rows_of(const TextTable& table, Language language) {
        return csv_load(host().data.read(table.path(language)).value_or(""));
    }
};

// A screen puts its own code before a text that has none, and two codes in a row show as characters.
bool has_sound_codes(std::string_view text, std::string_view english) {
    for (std::size_t at = 0; at + 2 < text.size(); ++at)
        if (text[at] == '\\' && text[at + 2] == '\\') return false;
    return text.starts_with('\\') == english.starts_with('\\');
}

// Lines break at spaces; a break anywhere else means a word that is longer than a line.
bool fits(std::string_view text, int cells, int lines) {
    const TextLayout layout = lay_out(text, cells);
    const auto splits_word = [](const PlacedCharacter& one, const PlacedCharacter& next) {
        return one.line != next.line && one.character != U' ' && next.character != U' ';
    };
    return std::ssize(layout.lineWidth) <= lines &&
           std::ranges::adjacent_find(layout.characters, splits_word) == layout.characters.end();
}

TEST_P(ContentOfLanguage, HasEveryRowAndFieldOfEnglish) {
    for (const TextTable& table : all_text_tables()) {
        const TextRows english = rows_of(table, Language::en);
        TextRows rows = rows_of(table, GetParam());
        rows.resize(english.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(rows[row].size(), english[row].size()) << table.path(GetParam()) << ", row " << row;
            for (std::size_t field = 0; field < std::min(rows[row].size(), english[row].size()); ++field) {
                EXPECT_TRUE(has_sound_codes(rows[row][field], english[row][field]))
                    << table.path(GetParam()) << ", row " << row << ", field " << field;
            }
        }
    }
}

TEST_P(ContentOfLanguage, FitsItsScreens) {
    for (const TextRoom& room : text_rooms) {
        const TextRows rows = rows_of(room.table, GetParam());
        for (int row = room.first_row; row <= room.last_row && row < std::ssize(rows); ++row) {
            for (int field = 0; field < std::ssize(rows[row]); ++field) {
                if (room.field != any_field && room.field != field) continue;
                EXPECT_TRUE(fits(rows[row][field], wide() ? room.wide_cells : room.cells, room.lines))
                    << room.table.path(GetParam()) << ", row " << row << ", field " << field << ": "
                    << rows[row][field];
            }
        }
    }
}

TEST_P(ContentOfLanguage, FitsThePagesOfTheHelpBook) {
    const TextRows rows = rows_of(tr_text_helpstickers, GetParam());
    for (std::size_t row = 1; row < rows.size(); ++row) {
        std::string page;
        for (std::size_t field = 1; field < rows[row].size(); ++field) page += rows[row][field];
        EXPECT_TRUE(fits(page, wide() ? 10 : 16, 15))
            << tr_text_helpstickers.path(GetParam()) << ", row " << row << ": " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(, ContentOfLanguage, testing::ValuesIn(every<Language>),
                         [](const auto& run) { return std::string(name_of(run.param)); });

} // namespace
} // namespace ossuvel
