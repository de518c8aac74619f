#include "benchmark/launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

extern char** environ;

namespace ossuvel {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path beside_this_program(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The high-water mark of a process's resident memory.
double peak_bytes_of(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
    return 0;
}

double seconds_between(std::int64_t earlier, std::int64_t later) {
    return static_cast<double>(later - earlier) / 1e9;
}

} // namespace

Launch launch_game(double seconds) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / fmt::format("ossuvel-launch-{}", getpid());
    std::filesystem::create_directories(saves);
    int frames[2];
    if (pipe2(frames, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    // Only the writing end goes to the game.
    fcntl(frames[1], F_SETFD, 0);

    std::vector<std::string> variables{
        fmt::format("LD_PRELOAD={}", beside_this_program("frame-probe.so").string()),
        fmt::format("OSSUVEL_FRAME_PROBE_FD={}", frames[1]), fmt::format("XDG_DATA_HOME={}", saves.string())};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("LD_PRELOAD=") && !text.starts_with("XDG_DATA_HOME="))
            variables.emplace_back(text);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = beside_this_program("ossuvel").string();
    char* arguments[] = {program.data(), nullptr};

    pid_t game = 0;
    const auto started = Clock::now();
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0)
        throw std::runtime_error("cannot start " + program);
    close(frames[1]);

    const auto start =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    const auto end = started + std::chrono::duration<double>(seconds);
    std::vector<std::int64_t> shown;
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        pollfd ready{.fd = frames[0], .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        if (poll(&ready, 1, static_cast<int>(left) + 1) <= 0) continue;
        std::int64_t moment = 0;
        if (read(frames[0], &moment, sizeof moment) != sizeof moment) break; // the game has ended
        shown.push_back(moment);
    }
    Launch launch{.peak_bytes = peak_bytes_of(game)};
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    close(frames[0]);
    std::filesystem::remove_all(saves);

    if (shown.empty()) throw std::runtime_error("the game showed no frame");
    launch.first_frame_seconds = seconds_between(start, shown.front());
    for (std::size_t i = 1; i < shown.size(); ++i)
        launch.frame_seconds.push_back(seconds_between(shown[i - 1], shown[i]));
    return launch;
}

} // namespace ossuvel
