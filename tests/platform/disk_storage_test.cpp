#include "platform/disk_storage.h"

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

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

const std::string old_save(3000, 'o');
const std::string new_save(5000, 'n');

// A step of a save, and the system call behind it.
struct Step {
    std::string_view name;
    long call;
};

#ifdef SYS_rename
constexpr long rename_call = SYS_rename;
#else
constexpr long rename_call = SYS_renameat;
#endif

constexpr Step steps[] = {
    {"open", SYS_openat}, {"write", SYS_write}, {"sync", SYS_fsync}, {"rename", rename_call}};

// From now on the kernel answers this process's `call` with `action`.
bool sabotage(long call, std::uint32_t action) {
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(rules), rules};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

bool limit(int resource, rlim_t most) {
    const rlimit both{most, most};
    return setrlimit(resource, &both) == 0;
}

class DiskFolder : public testing::Test {
protected:
    enum class Writer { succeeded, failed, unprepared, killed };

    ~DiskFolder() override { fs::remove_all(root); }

    // Saves over the old file from another process, which runs `prepare` first.
    Writer save_in_child(const std::function<bool()>& prepare) {
        EXPECT_TRUE(disk.write("save.ini", old_save));
        const pid_t child = fork();
        if (child == 0) {
            if (!limit(RLIMIT_CORE, 0) || !prepare()) _exit(static_cast<int>(Writer::unprepared));
            _exit(static_cast<int>(disk.write("save.ini", new_save) ? Writer::succeeded : Writer::failed));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? Writer{WEXITSTATUS(status)} : Writer::killed;
    }

    void expect_old_save_alone() const {
        EXPECT_EQ(disk.read("save.ini"), old_save);
        EXPECT_EQ(disk.list(), std::vector<std::string>{"save.ini"});
    }

    const fs::path root = fs::temp_directory_path() / ("ossuvel-disk-" + std::to_string(getpid()));
    DiskStorage disk{root / "saves"};
};

TEST_F(DiskFolder, AWriterThatFailsAtAnyStepSaysSoAndLeavesOnlyTheOldFile) {
    for (const Step step : steps) {
        SCOPED_TRACE(step.name);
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
    EXPECT_GT(names().size(), 3U);
    disk.remove_abandoned_files();
    EXPECT_EQ(names(), (std::set<std::string>{"notes.tmp", "save.ini", running}));
}

TEST_F(DiskFolder, ADiskThatFillsHalfwayThroughLeavesTheOldFile) {
    for (const auto& [on_full, fate] :
         {std::pair(SIG_IGN, Writer::failed), std::pair(SIG_DFL, Writer::killed)}) {
        std::signal(SIGXFSZ, on_full);
        EXPECT_EQ(save_in_child([] { return limit(RLIMIT_FSIZE, new_save.size() / 2); }), fate);
        expect_old_save_alone();
    }
}

TEST_F(DiskFolder, ReadingCreatesNothingAndShunsWhatIsNoOrdinaryFile) {
    EXPECT_EQ(disk.read("save.ini"), std::nullopt);
    EXPECT_TRUE(disk.list().empty());
    EXPECT_TRUE(disk.remove("save.ini"));
    EXPECT_FALSE(fs::exists(root));

    disk.write("folder/empty", "");
    disk.write("huge", "");
    fs::resize_file(disk.folder() / "huge", Storage::max_file_size + 1);
    mkfifo((disk.folder() / "pipe").c_str(), 0600);
    EXPECT_EQ(disk.read("folder/empty"), "");
    for (const auto name : {"folder", "huge", "pipe"}) EXPECT_EQ(disk.read(name), std::nullopt) << name;
}

} // namespace
} // namespace ossuvel
