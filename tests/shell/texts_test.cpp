/*
 * Checks how csv_load cuts text into rows and fields, and how the text tables fill a language's
 * gaps from the English files.
 */
#include "shell/texts.h"

#include "engine/content_faults.h"
#include "state/bare_game.h"

namespace ossuvel {
namespace {

using Texts = BareGame;

TEST_F(Texts, LinesSplitIntoFields) {
    // One space on either side of a bar is dropped, further ones stay. A bar inside quotes does
    // not split, a last empty field vanishes, and empty lines survive only between filled ones.
    const std::pair<std::string_view, TextRows> cases[] = {
        {"a | b |c", {{"a", "b |c"}}},
        {"a  |  b | ", {{"a ", " b"}}},
        {" | a |  | b", {{"", "a", "", "b"}}},
        {R"("a" | "b" "c" | "d | e")", {{"a", R"(b "c")", "d", "e"}}},
        {"\xEF\xBB\xBFда\r\n\r\n是\n\n\n", {{"да"}, {}, {"是"}}},
    };
    for (const auto& [text, grid] : cases) EXPECT_EQ(csv_load(text), grid) << text;
}

TEST_F(Texts, WhatALanguageLacksComesFromEnglish) {
    data.write("ENG/csv_tr_text_common_ENG.txt", "yes | no\nday\nnight");
    data.write("GER/csv_tr_text_common_GER.txt", "ja\n\n");
    data.write("ENG/csv_tr_text_ranks_ENG.txt", "intern");
    data.write("DLC/ENG/dlc_tr_text_common_ENG.txt", "fate");
    data.write("DLC/GER/dlc_tr_text_common_GER.txt", "never read");
    data.write("DLC/KOR/dlc_tr_text_common_KOR.txt", "운명");
    EXPECT_EQ(tr_text_common(0), "yes");

    change_language(Language::de);
    EXPECT_EQ(tr_text_common(0), "ja");
    EXPECT_EQ(tr_text_common(0, 1), "no");
    // The row's length is that of the German row, although field 1 is still found in English.
    EXPECT_EQ(tr_text_common.row_length(0), 1);
    EXPECT_EQ(tr_text_common.row(1), std::vector<std::string>{"day"});
    EXPECT_EQ(tr_text_common.height(), 3);
    EXPECT_EQ(tr_text_ranks(0), "intern");
    EXPECT_EQ(dlc_tr_text_common(0), "fate");

    change_language(Language::ko);
    EXPECT_EQ(dlc_tr_text_common(0), "운명");
    EXPECT_TRUE(content_faults().empty());

    // Four lookups that English cannot fill either: each gives an empty string and records one
    // fault.
    EXPECT_EQ(tr_text_common(3) + tr_text_common(-1) + tr_text_common(1, 1) + tr_text_bonus(0), "");
    EXPECT_EQ(content_faults().size(), 4u);
}

} // namespace
} // namespace ossuvel
