/*
 * Runs programs on a private X server and reads back what they draw. Process starts a shell
 * command in its own temporary folder and collects its exit status once; VirtualDesktop keeps one
 * such process for Xvfb and starts others with its display number. Pictures come from the file in
 * which Xvfb keeps its screen, without asking the X server.
 */
#include "support/desktop.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/disk_storage.h"

namespace ossuvel {
namespace {

using namespace std::chrono_literals;

// A file that cannot be read gives an empty string, which lets callers poll for one that does not
// exist yet.
std::string contents_of(const std::filesystem::path& folder, std::string_view name) {
    return DiskStorage(folder).read(name).value_or("");
}

// Xvfb keeps its screen as a window dump: a header of big-endian words, a palette, then BGRX pixels.
Image image_of_dump(const std::string& dump) {
    const auto byte = [&](int at) { return static_cast<std::uint8_t>(dump.at(at)); };
    // Takes the low three bytes of a four-byte word, so it holds for values below 2^24: the bytes
    // 0, 0, 4, 0 give 1024.
    const auto word = [&](int index) {
        return byte(4 * index + 1) << 16 | byte(4 * index + 2) << 8 | byte(4 * index + 3);
    };
    // All but entry_size are positions of words in the header; entry_size is the bytes that one
    // palette entry takes.
    constexpr int header_size = 0, width = 4, height = 5, row_size = 12, palette_entries = 19,
                  entry_size = 12;
    Image image(word(width), word(height));
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by their stored length, which may exceed four bytes times the width. With
        // a header of 160 bytes, 256 palette entries and rows of 2560 bytes, row 2 starts at 160 +
        // 3072 + 5120 = 8352.
        int at = word(header_size) + word(palette_entries) * entry_size + y * word(row_size);
        for (int x = 0; x < image.width; ++x, at += 4)
            image.at(x, y) = {byte(at + 2), byte(at + 1), byte(at), 255};
    }
    return image;
}

} // namespace

// The box has to lie inside the picture and have an area. 12 matching pixels in a box of 4 by 6
// give 0.5.
double share_of(const Image& picture, PixelBox box, bool (*matches)(Rgba)) {
    int matching = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) matching += matches(picture.at(x, y));
    return static_cast<double>(matching) / (box.width * box.height);
}

bool is_bone(Rgba pixel) {
    return pixel.r > 200 && pixel.g > 170 && pixel.b > 120;
}

bool is_green(Rgba pixel) {
    return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30;
}

// Follows the link to the running test program, so the result does not depend on the working
// folder.
std::filesystem::path build_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Process::Process(const std::string& command) {
    // With exec the command takes the shell's place and its process id, so signals sent to id_
    // reach the command itself. The output file lies in the folder that the command runs in.
    const std::string script =
        fmt::format("cd '{}' && exec {} >output 2>&1", folder_.path().string(), command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start " + command);
}

// A child can be reaped only once, and its id may be reused after that. The kept status therefore
// stops a second waitpid here and stops later signals in end and kill. With WNOHANG a running
// child yields 0, which leaves the status empty.
void Process::collect(int options) {
    int status = 0;
    if (!status_ && waitpid(id_, &status, options) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::wait() {
    collect(0);
    return status_.value_or(-1);
}

bool Process::has_ended() {
    collect(WNOHANG);
    return status_.has_value();
}

int Process::end() {
    if (!status_) ::kill(id_, SIGTERM);
    // A window manager has been seen to catch the signal and run on, which would hold the test up for ever.
    for (const auto give_up = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < give_up;) {
        // The status is already collected at this point, so wait returns it without blocking.
        if (has_ended()) return wait();
        std::this_thread::sleep_for(10ms);
    }
    return kill();
}

int Process::kill() {
    if (!status_) ::kill(id_, SIGKILL);
    return wait();
}

std::string Process::output() const {
    return contents_of(folder_.path(), "output");
}

// Xvfb picks a free display number itself and writes it to descriptor 3, which the shell sends to
// a file. folder_ is declared before server_, so it exists when the server starts and is removed
// only after the server has ended.
VirtualDesktop::VirtualDesktop(int width, int height)
    : server_(fmt::format("Xvfb -noreset -displayfd 3 -screen 0 {0}x{1}x24 -fbdir '{2}' 3>'{2}/display'",
                          width, height, folder_.path().string())) {
    const auto is_ready = [this] {
        // The newline comes last, so a number that is only partly written is not taken for the
        // whole.
        return (display_ = contents_of(folder_.path(), "display")).ends_with('\n');
    };
    if (!eventually(is_ready)) throw std::runtime_error("Xvfb does not start: " + server_.output());
    display_.pop_back();
}

Process VirtualDesktop::run(const std::string& command) const {
    return Process(fmt::format("env DISPLAY=:{} {}", display_, command));
}

Process VirtualDesktop::start(const std::filesystem::path& program, const std::string& variables,
                              const std::string& redirections) const {
#ifdef OSSUVEL_GAME_PRELOAD
    const std::string preload = "LD_PRELOAD='" OSSUVEL_GAME_PRELOAD "'";
#else
    const std::string preload;
#endif
    // The caller's variables stand before the fixed ones, and env lets the last setting of a name
    // win. The redirections stay unquoted so that the shell acts on them.
    return Process(fmt::format(
        "env {} {} DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none XDG_DATA_HOME='{}' '{}' {}", preload,
        variables, display_, folder_.path().string(), program.string(), redirections));
}

void VirtualDesktop::xdotool(const std::string& arguments) const {
    Process tool(fmt::format("env DISPLAY=:{} xdotool {}", display_, arguments));
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

std::string VirtualDesktop::display() const {
    return ":" + display_;
}

// Reads the file anew at each call, so two calls can show different moments.
Image VirtualDesktop::picture() const {
    return image_of_dump(contents_of(folder_.path(), "Xvfb_screen0"));
}

} // namespace ossuvel
