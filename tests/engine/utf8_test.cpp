#include "engine/utf8.h"

#include <gtest/gtest.h>

namespace ossuvel {
namespace {

// Characters of one to four bytes come back as they were written; a broken sequence reads as one mark.
TEST(Utf8, EncodesWhatItDecodes) {
    for (const std::string text : {"Reaper", "Жнец", "死神", "저승사자", "\xf0\x9f\x92\x80 ok", ""}) {
        EXPECT_EQ(encode_utf8(decode_utf8(text)), text);
    }
    EXPECT_EQ(decode_utf8("a\xe6\xad"), U"a\xfffd");
    EXPECT_EQ(encode_utf8(U"\xfffd"), "\xef\xbf\xbd");
}

} // namespace
} // namespace ossuvel
