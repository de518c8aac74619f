/*
 * Measures a stage played with saves in a real folder, by running this same program a second time.
 * The parent, play_stage_on_disk, starts the child with its own arguments and environment, waits
 * for it to exit and reads a small text file that the child, play_stage_here, wrote last. The two
 * sides meet only in those arguments, the exit status and that file, so a change to the order or
 * format of either must be made in both functions.
 */
#include "benchmark/stage_on_disk.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "benchmark/launch.h"
#include "engine/clock.h"
#include "engine/rooms.h"
#include "platform/save_writer.h"
#include "playtest/playtest.h"

extern char** environ;

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

// Counts the files handed to the storage beneath.
class CountedSaves : public Storage {
public:
    explicit CountedSaves(Storage& files) : files_(files) {}

    std::optional<std::string> read(std::string_view name) const override { return files_.read(name); }
    bool exists(std::string_view name) const override { return files_.exists(name); }
    // Counted before the outcome is known, so a write that fails counts as well.
    bool write(std::string_view name, std::string_view contents) override {
        ++writes;
        return files_.write(name, contents);
    }
    bool remove(std::string_view name) override { return files_.remove(name); }
    std::vector<std::string> list() const override { return files_.list(); }
    std::optional<std::uint64_t> folder_identity() const override { return files_.folder_identity(); }

    // Open to the outside, so that play_stage_here can set it back to zero once the stage is set
    // up.
    int writes = 0;

private:
    // Only borrowed: the storage beneath must outlive this object.
    Storage& files_;
};

} // namespace

StageOnDisk play_stage_on_disk(int stage, bool through_writer, int sync_delay_ms) {
    // The process id keeps the folders of two benchmarks that run at once apart.
    const fs::path folder = fs::temp_directory_path() / fmt::format("ossuvel-stage-on-disk-{}", getpid());
    fs::create_directories(folder);
    // Without the slow disk, an inherited preload is dropped too.
    ChildEnvironment environment = child_environment(
        {fmt::format("OSSUVEL_SYNC_DELAY_MS={}", sync_delay_ms),
         sync_delay_ms > 0 ? fmt::format("LD_PRELOAD={}", beside_this_program("slow-sync.so").string())
                           : std::string("LD_PRELOAD=")});
    // After the program and the flag come the four arguments that play_stage_here reads by index:
    // 0 the stage, 1 the writer, 2 the folder of saves, 3 the report.
    std::vector<std::string> words{fs::read_symlink("/proc/self/exe").string(),
                                   std::string(stage_on_disk_flag),
                                   std::to_string(stage),
                                   through_writer ? "1" : "0",
                                   (folder / "saves").string(),
                                   (folder / "seen").string()};
    // These point into the strings of `words`, which must stay alive and unchanged until the child
    // is started; the null marks the end of the list.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t player = 0;
    if (posix_spawn(&player, arguments[0], nullptr, nullptr, arguments.data(), environment.pointers.data()) !=
        0)
        throw std::runtime_error("cannot start the stage on disk");
    int status = 0;
    waitpid(player, &status, 0);
    std::ifstream seen(folder / "seen");
    StageOnDisk played;
    std::string word;
    // The report starts with a line such as "saves 12", whose label is read and dropped. Each
    // number after it is one frame in milliseconds: 16.5 is kept as 0.0165 seconds.
    seen >> word >> played.saves;
    for (double milliseconds = 0; seen >> milliseconds;) played.frame_seconds.push_back(milliseconds / 1000);
    // Cleared before the checks below, so that a child that failed leaves no folder behind either.
    fs::remove_all(folder);
    // A child ended by a signal has no exit code, hence the first test. A report that is missing
    // or holds no frames is caught by the last.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || played.frame_seconds.empty())
        throw std::runtime_error("the stage on disk was not played through");
    return played;
}

// Returns the exit code: 2 for a wrong number of arguments, 1 if the stage takes too many frames
// or the report cannot be written, else 0.
int play_stage_here(std::span<char* const> arguments) {
    if (arguments.size() != 4) return 2;
    DiskStorage disk{arguments[2]};
    // Stays empty when saving straight. Declared after the disk and before the counter, it is
    // destroyed while the disk that it was given still exists.
    std::optional<SaveWriter> writer;
    CountedSaves saves(arguments[1] == std::string_view("1") ? writer.emplace(disk)
                                                             : static_cast<Storage&>(disk));
    std::vector<double> frames;
    {
        // The inner scope ends the game before its writes are reported.
        Playtest game({.saves = &saves});
        game.stage(std::stoi(arguments[0]));
        // Drops the writes made while the stage was being set up.
        saves.writes = 0;
        while (current_room() != "stageselectroom"_room) {
            if (std::ssize(frames) == Playtest::default_max_frames) return 1;
            const auto start = std::chrono::steady_clock::now();
            // The frame number is captured as the call is made, so play stops as soon as the clock
            // has passed it: from 120, at 121.
            game.autoplay([frame = run_clock().frames] { return run_clock().frames > frame; });
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::ofstream seen(arguments[3]);
    seen << "saves " << saves.writes << '\n';
    for (const double milliseconds : frames) seen << milliseconds << '\n';
    return seen ? 0 : 1;
}

} // namespace ossuvel
