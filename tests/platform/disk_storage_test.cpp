/*
 * Checks that a save on a Linux disk either replaces the old file whole or leaves it untouched.
 * Most of the damage is done in a forked child, because system call filters, lowered limits and a
 * changed user cannot be undone in the process that takes them on. The child reports through its
 * exit status, and the parent then inspects the folder. The last test does the same with a whole
 * engine, whose save file cannot be read.
 */
#include "platform/disk_storage.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "engine/engine.h"
#include "state/saves.h"
#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

// Different in letter and length, so that a mixed or shortened file equals neither.
const std::string old_save(3000, 'o');
const std::string new_save(5000, 'n');

// A step of a save, and the system call behind it.
struct Step {
    std::string_view name;
    long call;
};

#ifdef SYS_rename
// Some architectures, 64-bit ARM among them, have no plain rename call, and their renames go
// through `renameat`.
constexpr long rename_call = SYS_rename;
#else
constexpr long rename_call = SYS_renameat;
#endif

constexpr Step steps[] = {
    {"open", SYS_openat}, {"write", SYS_write}, {"sync", SYS_fsync}, {"rename", rename_call}};

// From now on the kernel answers this process's `call` with `action`.
bool sabotage(long call, std::uint32_t action) {
    // Loads the number of the system call. If it equals `call`, the next rule returns `action`;
    // otherwise that rule is skipped and the call is allowed.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(rules), rules};
    // Without this flag the kernel lets only a privileged process install a filter. A false result
    // makes the tests skip.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Lowers the hard limit along with the soft one, which an ordinary process cannot raise again, so
// call it only in a child.
bool limit(int resource, rlim_t most) {
    const rlimit both{most, most};
    return setrlimit(resource, &both) == 0;
}

class DiskFolder : public testing::Test {
protected:
    // The child exits with one of the first three as its status. `killed` is never sent: the
    // parent infers it when a signal ended the child.
    enum class Writer { succeeded, failed, unprepared, killed };

    ~DiskFolder() override { fs::remove_all(root); }

    // Saves over the old file from another process, which runs `prepare` first.
    Writer save_in_child(const std::function<bool()>& prepare) {
        EXPECT_TRUE(disk.write("save.ini", old_save));
        const pid_t child = fork();
        if (child == 0) {
            // The children that are killed on purpose leave no core dumps.
            if (!limit(RLIMIT_CORE, 0) || !prepare()) _exit(static_cast<int>(Writer::unprepared));
            // `_exit` ends the child on the spot. Were it to return into the test, it would run
            // the remaining checks a second time and its fixture would delete the folder under the
            // parent.
            _exit(static_cast<int>(disk.write("save.ini", new_save) ? Writer::succeeded : Writer::failed));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? Writer{WEXITSTATUS(status)} : Writer::killed;
    }

    void expect_old_save_alone() const {
        EXPECT_EQ(disk.read("save.ini"), old_save);
        // `list` passes over temporary files, so this holds even after a killed writer has left
        // one behind. Tests that care about those count the directory entries themselves.
        EXPECT_EQ(disk.list(), std::vector<std::string>{"save.ini"});
    }

    // The process number keeps test programs that run side by side apart. `root` has to stay
    // declared before `disk`, which is built from it.
    const fs::path root = fs::temp_directory_path() / ("ossuvel-disk-" + std::to_string(getpid()));
    DiskStorage disk{root / "saves"};
};

TEST_F(DiskFolder, AWriterThatFailsAtAnyStepSaysSoAndLeavesOnlyTheOldFile) {
    for (const Step step : steps) {
        SCOPED_TRACE(step.name);
        // The call is not carried out and fails with "no space left on device".
        const auto writer = save_in_child([&] { return sabotage(step.call, SECCOMP_RET_ERRNO | ENOSPC); });
        if (writer == Writer::unprepared) GTEST_SKIP() << "this kernel cannot filter system calls";
        EXPECT_EQ(writer, Writer::failed);
        expect_old_save_alone();
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(disk.folder())), 1);
    }
}

TEST_F(DiskFolder, AWriterKilledAtAnyStepLeavesTheOldFile) {
    for (const Step step : steps) {
        SCOPED_TRACE(step.name);
        // The call raises SIGSYS, whose default action ends the process in the middle of the save.
        const auto writer = save_in_child([&] { return sabotage(step.call, SECCOMP_RET_TRAP); });
        if (writer == Writer::unprepared) GTEST_SKIP() << "this kernel cannot filter system calls";
        EXPECT_EQ(writer, Writer::killed);
        expect_old_save_alone();
    }
    EXPECT_EQ(save_in_child([] { return true; }), Writer::succeeded);
    EXPECT_EQ(disk.read("save.ini"), new_save);

    // The killed writers' temporary files go at the next start, but not a running writer's, nor others.
    const std::string running = fmt::format("save.ini.{}.tmp", getpid());
    for (const auto& name : {running, std::string("notes.tmp")}) std::ofstream(disk.folder() / name) << "x";
    const auto names = [&] {
        std::set<std::string> all;
        for (const auto& entry : fs::directory_iterator(disk.folder())) all.insert(entry.path().filename());
        return all;
    };
    // Besides the three files named below, at least one abandoned file must be there, or the
    // removal would prove nothing.
    EXPECT_GT(names().size(), 3U);
    disk.remove_abandoned_files();
    EXPECT_EQ(names(), (std::set<std::string>{"notes.tmp", "save.ini", running}));
}

TEST_F(DiskFolder, ADiskThatFillsHalfwayThroughLeavesTheOldFile) {
    for (const auto& [on_full, fate] :
         {std::pair(SIG_IGN, Writer::failed), std::pair(SIG_DFL, Writer::killed)}) {
        // Set in the parent and inherited by the child. Ignored, the signal turns into a failed
        // write; by default it kills. The second round leaves the default in place for later
        // tests.
        std::signal(SIGXFSZ, on_full);
        // The file may grow to 2500 of its 5000 bytes. Only the child is limited, so the parent
        // can still write the old save.
        EXPECT_EQ(save_in_child([] { return limit(RLIMIT_FSIZE, new_save.size() / 2); }), fate);
        expect_old_save_alone();
    }
}

TEST_F(DiskFolder, ReadingCreatesNothingAndShunsWhatIsNoOrdinaryFile) {
    EXPECT_EQ(disk.read("save.ini"), std::nullopt);
    EXPECT_TRUE(disk.list().empty());
    // Removing a file that is not there counts as success.
    EXPECT_TRUE(disk.remove("save.ini"));
    EXPECT_FALSE(fs::exists(root));

    disk.write("folder/empty", "");
    disk.write("huge", "");
    fs::resize_file(disk.folder() / "huge", Storage::max_file_size + 1);
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
    // look first would hang here.
    mkfifo((disk.folder() / "pipe").c_str(), 0600);
    EXPECT_EQ(disk.read("folder/empty"), "");
    for (const auto name : {"folder", "huge", "pipe"}) EXPECT_EQ(disk.read(name), std::nullopt) << name;
}

// What stands at the temporary names, a link to a file elsewhere above all, is neither followed nor removed.
TEST_F(DiskFolder, AWriterGoesRoundWhatStandsAtItsTemporaryNames) {
    const std::string elsewhere = (root / "elsewhere").string();
    ASSERT_TRUE(disk.write("save.ini", old_save));
    std::ofstream(elsewhere) << "kept";
    const std::string taken[] = {fmt::format("save.ini.{}.tmp", getpid()),
                                 fmt::format("save.ini.{}-1.tmp", getpid())};
    ASSERT_EQ(symlink(elsewhere.c_str(), (disk.folder() / taken[0]).c_str()), 0);
    // This link leads nowhere. A check that follows links would take the name for free.
    ASSERT_EQ(symlink("nowhere", (disk.folder() / taken[1]).c_str()), 0);

    EXPECT_TRUE(disk.write("save.ini", new_save));
    EXPECT_EQ(disk.read("save.ini"), new_save);
    EXPECT_EQ(DiskStorage(root).read("elsewhere"), "kept");
    for (const auto& name : taken) EXPECT_TRUE(fs::is_symlink(disk.folder() / name)) << name;
    // The save and the two links: the temporary file that the writer used in the end is gone.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(disk.folder())), 3);
}

// Ways in which a save file can stand and yet not be read, each brought about for real in the process that
// reads it.
struct Unreadable {
    std::string_view way;
    // Runs in the child; false means that this machine cannot bring the condition about, and the
    // test is skipped.
    std::function<bool(const fs::path& file)> prepare;
    std::uintmax_t size = 0; // of the file, when not that of its progress
};

// Whoever runs the tests, the reader is someone else, who may use the folder but not the file.
bool become_a_stranger(const fs::path& file) {
    constexpr uid_t stranger = 65534;
    std::error_code error;
    fs::permissions(file, fs::perms::none, error);
    // Without permissions even the owner cannot read the file, so an ordinary user need not
    // change. Root ignores permissions and has to become someone else.
    if (geteuid() != 0) return !error;
    // Lets the stranger pass through the outer folder to reach the saves.
    fs::permissions(file.parent_path().parent_path(), fs::perms::owner_all | fs::perms::others_exec, error);
    // The order matters: once `setuid` has given up root, neither the owner nor the groups could
    // be changed.
    return chown(file.parent_path().c_str(), stranger, stranger) == 0 && setgroups(0, nullptr) == 0 &&
           setgid(stranger) == 0 && setuid(stranger) == 0;
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::string progress = "[stats]\nmoney=153\n[week1]\n" + [] {
    std::string days;
    for (int day = 1; day <= 6; ++day) days += fmt::format("day{}available=2\nday{}mark=4\n", day, day);
    return days;
}();

const Unreadable unreadable[] = {
    {"no read permission", become_a_stranger},
    {"every read fails", [](const fs::path&) { return sabotage(SYS_read, SECCOMP_RET_ERRNO | EIO); }},
    {"too large to read", [](const fs::path&) { return true; }, Storage::max_file_size + 1},
};

// A slot whose stats cannot be read plays on from its values in memory, and not one byte of the file changes,
// while the other files are saved as ever.
TEST(SaveFilesOnDisk, AFileThatCannotBeReadIsNeverWrittenOver) {
    for (const Unreadable& way : unreadable) {
        SCOPED_TRACE(way.way);
        const TemporaryFolder root;
        DiskStorage disk(root.path() / "saves");
        ASSERT_TRUE(disk.write("stats100.ini", progress));
        const fs::path file = disk.folder() / "stats100.ini";
        if (way.size) fs::resize_file(file, way.size);
        // Taken after the resize, so the comparison at the end covers the file as the engine met
        // it.
        const std::string bytes = bytes_of(file);

        int said[2];
        ASSERT_EQ(pipe(said), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Sends the engine's complaints into the pipe, where the parent can count them.
            dup2(said[1], STDERR_FILENO);
            if (!limit(RLIMIT_CORE, 0) || !way.prepare(file)) _exit(2);
            MemoryStorage data;
            Host machine{.data = data, .saves = disk};
            Catalog catalog;
            Registry registry;
            const Engine engine(machine, catalog, registry);
            add_money(10);
            add_money(5);
            store(saves::slot_status(100), SlotStatus::in_use);
            // 10 + 5 = 15 shows that play began from nothing and not from the 153 in the file.
            // Exit status 1 means a wrong result, 2 that the preparation failed.
            _exit(load(saves::money) == 15 && !disk.exists("missing.ini") ? 0 : 1);
        }
        // While the parent kept this end open, its read below would wait for ever if the child had
        // said nothing.
        close(said[1]);
        int status = 0;
        waitpid(child, &status, 0);
        std::string complaints(4096, '\0');
        // A failed read gives -1, which becomes an empty text.
        complaints.resize(std::max<ssize_t>(::read(said[0], complaints.data(), complaints.size()), 0));
        close(said[0]);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "this machine cannot make the file unreadable";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // Several changes were made, but the engine complains only once.
        EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
        EXPECT_NE(complaints.find("stats100.ini"), std::string::npos) << complaints;

        // Gives the parent back the right to read what `become_a_stranger` closed.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // Compared inside `EXPECT_TRUE`, so a mismatch does not print the whole file, which may be
        // larger than `Storage::max_file_size`.
        EXPECT_TRUE(bytes_of(file) == bytes);
        EXPECT_EQ(disk.read("playersave.ini"), "[savestatus]\n100=2\n");
        EXPECT_EQ(disk.list(), (std::vector<std::string>{"playersave.ini", "stats100.ini"}));
    }
}

} // namespace
} // namespace ossuvel
