/*
 * Writes one name twice through write_new_file and checks that the second call is refused and the
 * first contents stay.
 */
#include "platform/new_file.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

TEST(NewFile, IsWrittenWholeAndNeverOverAnother) {
    const TemporaryFolder folder;
    DiskStorage disk(folder.path() / "saves");
    ASSERT_TRUE(write_new_file(disk, "Ossuvel_1.png", "first"));
    EXPECT_FALSE(write_new_file(disk, "Ossuvel_1.png", "second"));
    EXPECT_EQ(disk.read("Ossuvel_1.png"), "first");
    EXPECT_EQ(disk.list(), std::vector<std::string>{"Ossuvel_1.png"});
    // Counts the folder's entries directly, so a stray file that list() did not report would still
    // fail.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.folder()), {}), 1)
        << "nothing left behind";
}

} // namespace
} // namespace ossuvel
