/*
 * Checks that a writer placed in front of a storage puts changes off to another thread, yet
 * answers reads at once as though they were done. Two tests run it over an in-memory storage whose
 * gate and fullness the test controls, so that the moment and the outcome of each change are fixed
 * rather than left to timing. The third runs it over a real folder and looks at the disk after the
 * writer is gone.
 */
#include "platform/save_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/core.h>

#include "support/captured_errors.h"
#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

// Files in memory that write only while the gate is open and refuse while full, and remember each change
// that reached them.
class SlowFiles : public Storage {
public:
    std::optional<std::string> read(std::string_view name) const override {
        const std::scoped_lock lock(mutex_);
        return files_.read(name);
    }
    bool exists(std::string_view name) const override {
        const std::scoped_lock lock(mutex_);
        return files_.exists(name);
    }
    bool write(std::string_view name, std::string_view contents) override {
        return change(fmt::format("{}={}", name, contents), [&] { return files_.write(name, contents); });
    }
    bool remove(std::string_view name) override {
        return change(fmt::format("-{}", name), [&] { return files_.remove(name); });
    }
    std::vector<std::string> list() const override {
        const std::scoped_lock lock(mutex_);
        return files_.list();
    }

    void open_gate(bool open) {
        {
            const std::scoped_lock lock(mutex_);
            open_ = open;
        }
        gate_.notify_all();
    }
    void fill(bool full) {
        const std::scoped_lock lock(mutex_);
        full_ = full;
    }
    // Once the writer waits at the closed gate with this change in hand.
    void wait_at_gate(std::string_view change) {
        // Call it with the gate closed: through an open one, a change sets and clears waiting_
        // under a single hold of the mutex, so this wait would never see it.
        std::unique_lock lock(mutex_);
        gate_.wait(lock, [&] { return waiting_ == change; });
    }
    std::vector<std::string> changes() const {
        const std::scoped_lock lock(mutex_);
        return changes_;
    }

private:
    template <class Change>
    bool change(std::string description, Change carry_out) {
        std::unique_lock lock(mutex_);
        waiting_ = description;
        gate_.notify_all();
        // Waiting releases the mutex, so reads, list() and changes() still answer while a change
        // is held here.
        gate_.wait(lock, [&] { return open_; });
        waiting_.clear();
        // A refused change is neither recorded nor carried out, so changes() lists just what got
        // past this point.
        if (full_) return false;
        changes_.push_back(std::move(description));
        return carry_out();
    }

    mutable std::mutex mutex_;
    // Signals both ways, a change arriving and the gate opening, hence notify_all and a predicate
    // on each wait.
    std::condition_variable gate_;
    MemoryStorage files_;
    std::vector<std::string> changes_;
    std::string waiting_;
    bool open_ = true;
    bool full_ = false;
};

TEST(SaveWriter, KeepsTheOrderOfChangesFoldsThoseThatWaitAndAnswersAsIfAllWereDone) {
    SlowFiles files;
    files.write("old.ini", "o");
    SaveWriter writer(files);
    files.open_gate(false);
    writer.write("a.ini", "1");
    // Without this wait, a.ini=1 might still be queued when a.ini=2 comes, and the two could fold
    // into one.
    files.wait_at_gate("a.ini=1");
    for (const auto& [name, contents] :
         {std::pair("b.ini", "1"), std::pair("a.ini", "2"), std::pair("b.ini", "2"), std::pair("c.ini", "1"),
          std::pair("old.ini", "p")})
        writer.write(name, contents);
    writer.remove("c.ini");

    EXPECT_EQ(writer.read("a.ini"), "2");
    EXPECT_EQ(writer.read("old.ini"), "p");
    EXPECT_FALSE(writer.exists("c.ini"));
    EXPECT_EQ(writer.list(), (std::vector<std::string>{"a.ini", "b.ini", "old.ini"}));
    // Just the setup write has got through, so the answers above cannot have come from the files
    // alone.
    EXPECT_EQ(files.changes(), std::vector<std::string>{"old.ini=o"});

    files.open_gate(true);
    writer.flush();
    // A folded change keeps its name's first place in the queue with the last contents: b.ini=1
    // and b.ini=2 become b.ini=2 ahead of a.ini=2, and c.ini's write becomes its removal, still
    // before old.ini.
    EXPECT_EQ(files.changes(), (std::vector<std::string>{"old.ini=o", "a.ini=1", "b.ini=2", "a.ini=2",
                                                         "-c.ini", "old.ini=p"}));
    EXPECT_EQ(files.list(), writer.list());
}

TEST(SaveWriter, AChangeThatFailsIsSaidOnceAndTriedAgainWithTheNextOne) {
    SlowFiles files;
    SaveWriter writer(files);
    files.fill(true);
    CapturedErrors errors;
    writer.write("a.ini", "1");
    writer.write("b.ini", "1");
    writer.flush();
    // Two changes were refused, but one line was reported.
    EXPECT_EQ(std::ranges::count(errors.release(), '\n'), 1);
    EXPECT_EQ(writer.read("a.ini"), "1");
    EXPECT_TRUE(files.list().empty());

    files.fill(false);
    writer.write("c.ini", "1");
    writer.flush();
    EXPECT_EQ(files.list(), (std::vector<std::string>{"a.ini", "b.ini", "c.ini"}));
}

// The folder deleted while the game runs comes back whole with the next save: the files read and those
// written, each as the game last saw it.
TEST(SaveWriter, AFolderDeletedUnderItComesBackWithEveryFileTheGameKnows) {
    const TemporaryFolder root;
    DiskStorage disk(root.path() / "saves");
    disk.write("read.ini", "[a]\nb=1\n");
    disk.write("unknown.ini", "[c]\nd=1\n");
    {
        SaveWriter writer(disk);
        // This read is what makes the file known to the writer; unknown.ini, never asked for,
        // stays lost with the folder.
        EXPECT_EQ(writer.read("read.ini"), "[a]\nb=1\n");
        writer.write("written.ini", "[e]\nf=1\n");
        writer.write("gone.ini", "[g]\nh=1\n");
        writer.remove("gone.ini");
        // Puts written.ini on the disk before the folder goes, so its return is a restoration and
        // not a late first write.
        writer.flush();

        fs::remove_all(disk.folder());
        // No flush follows: the end of the scope destroys the writer, which must finish this
        // change before the disk is checked.
        writer.write("changed.ini", "[i]\nj=1\n");
    }
    EXPECT_EQ(disk.list(), (std::vector<std::string>{"changed.ini", "read.ini", "written.ini"}));
    EXPECT_EQ(disk.read("read.ini"), "[a]\nb=1\n");
    EXPECT_EQ(disk.read("written.ini"), "[e]\nf=1\n");
}

} // namespace
} // namespace ossuvel
