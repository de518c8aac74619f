// Saves on a Windows disk that refuses them in the ways that Windows has, brought about for real: a file
// marked read-only, a file that another program holds open and shares with nobody, as a backup or a virus
// scanner may, a folder that cannot be made, and a disk that fills. Whatever the disk refuses, the old file
// stays whole, no temporary file is left, and the game plays on and saves all once the disk takes it again.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/engine.h"
#include "engine/ini.h"
#include "platform/save_writer.h"
#include "platform/text_paths.h"
#include "state/saves.h"
#include "support/captured_errors.h"
#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

const std::string old_save(3000, 'o');
const std::string new_save(5000, 'n');

// Held open by another handle that lets nobody else read, write or rename it, until it goes.
class HeldOpen {
public:
    explicit HeldOpen(const fs::path& file)
        : handle_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr)) {}
    ~HeldOpen() {
        if (is_held()) CloseHandle(handle_);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool is_held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

class ReadOnly {
public:
    explicit ReadOnly(fs::path file) : file_(std::move(file)) {
        held_ = SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    ~ReadOnly() { SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_NORMAL); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    bool is_held() const { return held_; }

private:
    fs::path file_;
    bool held_ = false;
};

// Each way in which a file that stands may refuse to be written over, for as long as the obstacle lives.
struct Refusal {
    std::string_view way;
    std::function<std::shared_ptr<void>(const fs::path& file)> raise;
    bool refused_by_wine; // which replaces a read-only file, as Windows does not
};

template <class Obstacle>
std::shared_ptr<void> raised(const fs::path& file) {
    auto obstacle = std::make_shared<Obstacle>(file);
    return obstacle->is_held() ? obstacle : nullptr;
}

const Refusal refusals[] = {{"read-only", raised<ReadOnly>, false},
                            {"held open without sharing", raised<HeldOpen>, true}};

std::vector<std::string> everything_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(text_of_path(entry.path().filename()));
    return names;
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WindowsDisk, AFileThatRefusesToBeReplacedKeepsItsOldContentsAndLeavesNoTemporaryFile) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.way);
        const TemporaryFolder root;
        DiskStorage disk(root.path() / "saves");
        ASSERT_TRUE(disk.write("save.ini", old_save));
        bool written = false;
        {
            const auto obstacle = refusal.raise(disk.folder() / "save.ini");
            ASSERT_TRUE(obstacle);
            written = disk.write("save.ini", new_save);
        }
        EXPECT_TRUE(!written || !refusal.refused_by_wine);
        EXPECT_EQ(disk.read("save.ini"), written ? new_save : old_save);
        EXPECT_EQ(everything_in(disk.folder()), std::vector<std::string>{"save.ini"});
        EXPECT_TRUE(disk.write("save.ini", new_save));
        EXPECT_EQ(disk.read("save.ini"), new_save);
    }
}

// scripts/windows runs this alone under a limit on the size of a file, which Wine answers as Windows answers
// a full disk: with a write cut short.
TEST(WindowsDisk, ADiskThatFillsHalfwayThroughLeavesTheOldFile) {
    const char* limit = std::getenv("OSSUVEL_FILE_SIZE_LIMIT");
    if (!limit) GTEST_SKIP() << "runs under a limit on the size of a file";
    const TemporaryFolder root;
    DiskStorage disk(root.path() / "saves");
    ASSERT_TRUE(disk.write("save.ini", old_save));
    EXPECT_FALSE(disk.write("save.ini", std::string(2 * std::stoul(limit), 'n')));
    EXPECT_EQ(disk.read("save.ini"), old_save);
    EXPECT_EQ(everything_in(disk.folder()), std::vector<std::string>{"save.ini"});
}

// The game as it runs: its saves go through the writer thread into the folder on the disk.
class RunningGame {
public:
    explicit RunningGame(const fs::path& folder) : saves_(folder) {}

    SaveFolder& saves() { return saves_; }

private:
    SaveFolder saves_;
    MemoryStorage data_;
    Host machine_{.data = data_, .saves = saves_.writer};
    Catalog catalog_;
    Registry registry_;
    Engine engine_{machine_, catalog_, registry_};
};

// A slot's file is held open for a while: the game plays on from memory, says so once, and the next save once
// the file is let go writes the progress that was made meanwhile.
TEST(WindowsDisk, ProgressMadeWhileTheFileIsHeldOpenIsSavedOnceItIsLetGo) {
    const TemporaryFolder root;
    const fs::path folder = root.path() / "saves";
    const auto money_on_disk = [&] {
        return IniDocument(DiskStorage(folder).read("stats100.ini").value_or("")).get("stats", "money");
    };
    {
        RunningGame game(folder);
        add_money(10);
        game.saves().writer.flush();
        {
            const HeldOpen held(folder / "stats100.ini");
            ASSERT_TRUE(held.is_held());
            CapturedErrors errors;
            add_money(5);
            add_money(1);
            game.saves().writer.flush();
            const std::string said = errors.release();
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
            EXPECT_NE(said.find("stats100.ini"), std::string::npos) << said;
            EXPECT_EQ(load(saves::money), 16);
        }
        EXPECT_EQ(money_on_disk(), "10");
        store(saves::slot_status(100), SlotStatus::in_use);
        game.saves().writer.flush();
        EXPECT_EQ(money_on_disk(), "16");
    }
    RunningGame again(folder);
    EXPECT_EQ(load(saves::money), 16);
    EXPECT_EQ(everything_in(folder), (std::vector<std::string>{"playersave.ini", "stats100.ini"}));
}

// Held open as the game starts, the file cannot be read, and is never written over: its progress stays for
// when it can be read again. The other files are saved as ever.
TEST(WindowsDisk, AFileHeldOpenAsTheGameStartsIsNeverWrittenOver) {
    const TemporaryFolder root;
    const fs::path folder = root.path() / "saves";
    ASSERT_TRUE(DiskStorage(folder).write("stats100.ini", "[stats]\nmoney=153\n"));
    const std::string bytes = bytes_of(folder / "stats100.ini");
    {
        const HeldOpen held(folder / "stats100.ini");
        ASSERT_TRUE(held.is_held());
        CapturedErrors errors;
        {
            RunningGame game(folder);
            add_money(10);
            store(saves::slot_status(100), SlotStatus::in_use);
            EXPECT_EQ(load(saves::money), 10);
        }
        const std::string said = errors.release();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_NE(said.find("stats100.ini"), std::string::npos) << said;
    }
    EXPECT_TRUE(bytes_of(folder / "stats100.ini") == bytes);
    EXPECT_EQ(DiskStorage(folder).read("playersave.ini"), "[savestatus]\n100=2\n");
    EXPECT_EQ(everything_in(folder), (std::vector<std::string>{"playersave.ini", "stats100.ini"}));
}

// Where a file stands in the place of the save folder, no folder can be made: the game plays on from memory.
TEST(WindowsDisk, AFolderThatCannotBeMadeLosesNothingThatStandsAndTheGamePlaysOn) {
    const TemporaryFolder root;
    std::ofstream(root.path() / "blocked", std::ios::binary) << old_save;
    CapturedErrors errors;
    {
        RunningGame game(root.path() / "blocked" / "saves");
        add_money(10);
        add_money(5);
        game.saves().writer.flush();
        EXPECT_EQ(load(saves::money), 15);
    }
    const std::string said = errors.release();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(bytes_of(root.path() / "blocked"), old_save);
    EXPECT_EQ(everything_in(root.path()), std::vector<std::string>{"blocked"});
}

} // namespace
} // namespace ossuvel
