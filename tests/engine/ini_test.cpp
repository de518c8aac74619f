/*
 * Feeds small texts to IniDocument, checking key k of section s against known values and then a
 * random round trip through text().
 */
#include "engine/ini.h"

#include <gtest/gtest.h>

#include "engine/random.h"

namespace ossuvel {
namespace {

TEST(Ini, ReadsWhatPeopleWrite) {
    // A blank value or a bare key leaves the earlier value standing, while "" sets an empty one.
    // Opening [s] a second time drops what it held.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"\xEF\xBB\xBF[s]\r\n  k  =  001,002, ; hats\r\n", "001,002,"},
        {"[ \"s\" ]\r'k'='a;b' ignored\r", "a;b"},
        {R"([s]
            k="a\"b\n\x")",
         "a\"b\n\\x"},
        {"[s]\nk=1\nk=2 # later", "2"},
        {"[s]\nk=1\nk=  \nk\n", "1"},
        {"[s]\nk=\"\"", ""},
        {"[s]\nk=1\n[s]\nother=2", std::nullopt},
        {"[s]\n;k=1\n #k=1\nK=1\n[S]\nk=1", std::nullopt},
        {"k=1\n[s]\n[broken\nk=1", std::nullopt},
        {"[s]\nk=\"cut off", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(IniDocument(text).get("s", "k"), value) << text;
}

TEST(Ini, WhateverWasReadSurvivesBeingWritten) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the middle, where a plain C string would end.
    constexpr auto awkward = "[]=\"'\\;# \t\n\r\0nrk\xFF"sv;
    Random random;
    for (int round = 0; round < 20'000; ++round) {
        std::string text = "[s]\nk=";
        for (int length = random.integer(24); length > 0; --length) text += random.pick(awkward);
        const IniDocument read(text);
        ASSERT_EQ(IniDocument(read.text()).sections(), read.sections()) << testing::PrintToString(text);
    }
}

} // namespace
} // namespace ossuvel
