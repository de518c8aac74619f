/*
 * Checks that a change made through record<Score>() lasts while its Records object lives and is
 * gone under the next one.
 */
#include "engine/records.h"

#include <gtest/gtest.h>

namespace ossuvel {
namespace {

struct Score {
    int points = 5;
};

TEST(Records, EachGameStartsFromFreshValues) {
    for (int game = 0; game < 2; ++game) {
        Records records;
        EXPECT_EQ(record<Score>().points++, 5);
        EXPECT_EQ(record<Score>().points, 6);
    }
}

} // namespace
} // namespace ossuvel
