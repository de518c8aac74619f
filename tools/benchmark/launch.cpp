/*
 * A program is started with the frame probe preloaded, and the probe sends the time of each frame
 * through a pipe. launch() collects those times in one loop, which also steps through the plan: it
 * samples processor time and memory from /proc, moves the focus to another window and then hides
 * the program's own. The frame figures are worked out from the collected times once the program
 * has been ended. Both sides use the monotonic clock, so their times can be subtracted directly.
 */
#include "benchmark/launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <fmt/core.h>

extern char** environ;

namespace ossuvel {
namespace {

using Clock = std::chrono::steady_clock;

// The high-water mark of a process's resident memory.
double peak_bytes_of(pid_t process) {
    // The value is in kibibytes: `VmHWM: 204800 kB` gives 209715200 bytes. Once the process has
    // ended the line is missing, and the 0 returned never passes for a new peak.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
    return 0;
}

// The processor time that all of a process's threads have had, user and system.
double cpu_seconds_of(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // What follows the last `)` starts at field 3, the state, which is why the count below begins
    // at 3. Fields 14 and 15 are user and system time in clock ticks: 250 and 50 at 100 ticks a
    // second make 3 seconds.
    std::istringstream fields(text.substr(text.rfind(')') + 2)); // the name may hold spaces
    std::string field;
    double ticks = 0;
    for (int number = 3; fields >> field && number <= 15; ++number)
        if (number >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double seconds_between(std::int64_t earlier, std::int64_t later) {
    return static_cast<double>(later - earlier) / 1e9;
}

// On Linux the steady clock is CLOCK_MONOTONIC, the clock that the probe reads, so the result
// compares with the moments that come through the pipe.
std::int64_t nanoseconds_of(Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
}

// Without a window manager a window cannot be minimised, only unmapped, which SDL hears of as hidden.
void hide_windows_of(pid_t process) {
    const bool managed =
        std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window") == 0;
    const std::string command = fmt::format("xdotool search --all --pid {} --name . {} >/dev/null 2>&1",
                                            process, managed ? "windowminimize" : "windowunmap");
    // Only a warning: the plan goes on, and its hidden figures are then those of a window still in
    // sight.
    if (std::system(command.c_str()) != 0) fmt::print(stderr, "benchmark: cannot hide the window\n");
}

// A window of the benchmark's own, which the window manager, where one runs, gives the focus as it is mapped,
// and which is given it where none does. It lies in a corner, away from the program's window, which stays in
// sight.
class OtherWindow {
public:
    // Without a display the object stays inert, as each method checks `display_` first. No event
    // loop runs here, so XSync is what sends the requests and waits for the server to handle them.
    OtherWindow() {
        if (!display_) return;
        const int screen = DefaultScreen(display_);
        window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, 64, 64, 0,
                                      BlackPixel(display_, screen), WhitePixel(display_, screen));
        XStoreName(display_, window_, "benchmark");
        XMapRaised(display_, window_);
        XSync(display_, False);
    }
    ~OtherWindow() {
        if (!display_) return;
        if (window_) XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    // Once it is mapped, as a window manager may take a while to frame it.
    void take_focus() {
        if (!display_ || !window_) return;
        XWindowAttributes attributes{};
        // The X server refuses the focus to a window that is not viewable. The wait is at most 50
        // tries of 10 ms, half a second.
        for (int tries = 0; tries < 50; ++tries) {
            XGetWindowAttributes(display_, window_, &attributes);
            if (attributes.map_state == IsViewable) break;
            usleep(10'000);
        }
        XRaiseWindow(display_, window_);
        XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
    }

private:
    Display* display_ = XOpenDisplay(nullptr);
    ::Window window_ = 0;
};

} // namespace

// The given entries come first, and only those `own` entries are compared with the inherited ones.
ChildEnvironment child_environment(std::vector<std::string> set) {
    ChildEnvironment environment{std::move(set), {}};
    const std::size_t own = environment.variables.size();
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        // The name keeps its `=`, so that an inherited `XDG_DATA=` is not taken for a given
        // `XDG_DATA_HOME=`.
        const std::string_view name = text.substr(0, text.find('=') + 1);
        const bool replaced = std::any_of(environment.variables.begin(), environment.variables.begin() + own,
                                          [&](const std::string& entry) { return entry.starts_with(name); });
        if (!replaced) environment.variables.emplace_back(text);
    }
    // Pointers are taken only when the list is complete, as growing it moves the strings. Moving
    // the whole structure keeps them valid, but a copy would still point into the original's
    // strings.
    for (std::string& variable : environment.variables) environment.pointers.push_back(variable.data());
    environment.pointers.push_back(nullptr);
    return environment;
}

std::filesystem::path beside_this_program(const char* name) {
    // The link names the running executable itself, whatever the working directory or the name it
    // was called by.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

int driver_threads_of(int process) {
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // Mesa's software rasteriser names its threads after itself. A driver that has no such
        // threads gives 0.
        threads += name.starts_with("llvmpipe");
    }
    return threads;
}

Launch launch(const std::filesystem::path& program, const LaunchPlan& plan) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / fmt::format("ossuvel-launch-{}", getpid());
    std::filesystem::create_directories(saves);
    int frames[2];
    if (pipe2(frames, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    // Only the writing end goes to the game.
    fcntl(frames[1], F_SETFD, 0);

    ChildEnvironment environment =
        child_environment({fmt::format("LD_PRELOAD={}", beside_this_program("frame-probe.so").string()),
                           fmt::format("OSSUVEL_FRAME_PROBE_FD={}", frames[1]),
                           fmt::format("XDG_DATA_HOME={}", saves.string())});
    std::string path = program.string();
    char* arguments[] = {path.data(), nullptr};

    pid_t game = 0;
    // Taken before the spawn, so that the time to the first frame includes starting the process.
    const auto started = Clock::now();
    if (posix_spawn(&game, path.c_str(), nullptr, nullptr, arguments, environment.pointers.data()) != 0)
        throw std::runtime_error("cannot start " + path);
    // While this copy of the writing end stayed open, read() would never report the end of the
    // pipe, and a game that ended early would go unnoticed.
    close(frames[1]);

    const auto at = [&](double seconds) {
        return started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    Launch launch;
    std::vector<std::int64_t> shown;
    double rest_cpu = 0, unfocused_cpu = 0, hidden_cpu = 0;
    std::optional<OtherWindow> other;
    int stage = 0; // of the plan, each done once its moment has come
    auto peak_read = started;
    // The high-water mark only rises, so reading it often enough tells when it was reached.
    const auto follow_the_peak = [&](Clock::time_point now, bool at_once) {
        // Reading /proc at most every 50 ms keeps the loop light; `at_once` forces a last reading
        // as the rest ends.
        if (!at_once && now - peak_read < std::chrono::milliseconds(50)) return;
        peak_read = now;
        const double peak = peak_bytes_of(game);
        if (peak <= launch.peak_bytes) return;
        launch.peak_bytes = peak;
        launch.peak_seconds = std::chrono::duration<double>(now - started).count();
    };
    // At most one stage is passed in a call. Even stages note the processor time as a span begins,
    // and odd ones divide the growth by the planned length: 1.2 s used between 6 and 30 gives 0.05
    // cores. The gaps between spans, in which the focus changes or the window is hidden, count
    // towards neither side.
    const auto check_the_plan = [&] {
        const auto now = Clock::now();
        if (stage < 2) follow_the_peak(now, false);
        if (stage == 0 && now >= at(plan.rest_from)) {
            rest_cpu = cpu_seconds_of(game);
            launch.driver_threads = driver_threads_of(game);
            ++stage;
        } else if (stage == 1 && now >= at(plan.rest_to)) {
            launch.resting_cpu = (cpu_seconds_of(game) - rest_cpu) / (plan.rest_to - plan.rest_from);
            follow_the_peak(now, true);
            other.emplace().take_focus();
            ++stage;
        } else if (stage == 2 && now >= at(plan.unfocused_from)) {
            unfocused_cpu = cpu_seconds_of(game);
            ++stage;
        } else if (stage == 3 && now >= at(plan.unfocused_to)) {
            launch.unfocused_cpu =
                (cpu_seconds_of(game) - unfocused_cpu) / (plan.unfocused_to - plan.unfocused_from);
            other.reset();
            hide_windows_of(game);
            ++stage;
        } else if (stage == 4 && now >= at(plan.hidden_from)) {
            hidden_cpu = cpu_seconds_of(game);
            ++stage;
        } else if (stage == 5 && now >= at(plan.hidden_to)) {
            launch.hidden_cpu = (cpu_seconds_of(game) - hidden_cpu) / (plan.hidden_to - plan.hidden_from);
            ++stage;
        }
    };
    const auto count_between = [&](double from, double to) {
        return std::ranges::count_if(shown, [&](std::int64_t moment) {
            // The end is excluded, so a frame on a boundary is not counted in two adjoining spans.
            return moment >= nanoseconds_of(at(from)) && moment < nanoseconds_of(at(to));
        });
    };
    while (stage < 6) {
        check_the_plan();
        pollfd ready{.fd = frames[0], .events = POLLIN};
        // The wait ends after 10 ms even without a frame, so the plan moves on while a hidden
        // window shows nothing.
        if (poll(&ready, 1, 10) <= 0) continue;
        std::int64_t moment = 0;
        // The moment was stamped by the probe, so reading it late does not distort it. A closed
        // pipe gives 0 bytes.
        if (read(frames[0], &moment, sizeof moment) != sizeof moment) break; // the game has ended
        shown.push_back(moment);
    }
    kill(game, SIGTERM);
    // Until it is reaped here, an ended game keeps its process number and its /proc entry, so the
    // samples above cannot reach another process.
    waitpid(game, nullptr, 0);
    close(frames[0]);
    std::filesystem::remove_all(saves);

    // These checks come after the clean-up, so a failed run also reaps the process and removes its
    // saves.
    if (stage < 6) throw std::runtime_error(path + " ended before it was measured");
    if (shown.empty()) throw std::runtime_error(path + " showed no frame");
    launch.first_frame_seconds = seconds_between(nanoseconds_of(started), shown.front());
    // Frames at 1.000, 1.016 and 1.050 s give 0.016 and 0.034. The first frame at or after the
    // rest begins ends the list.
    for (std::size_t i = 1; i < shown.size() && shown[i] < nanoseconds_of(at(plan.rest_from)); ++i)
        launch.frame_seconds.push_back(seconds_between(shown[i - 1], shown[i]));
    launch.resting_frames =
        static_cast<double>(count_between(plan.rest_from, plan.rest_to)) / (plan.rest_to - plan.rest_from);
    launch.unfocused_frames = static_cast<double>(count_between(plan.unfocused_from, plan.unfocused_to)) /
                              (plan.unfocused_to - plan.unfocused_from);
    // 180 frames between 34 and 37 s make 60 a second.
    launch.hidden_frames = static_cast<double>(count_between(plan.hidden_from, plan.hidden_to)) /
                           (plan.hidden_to - plan.hidden_from);
    return launch;
}

} // namespace ossuvel
