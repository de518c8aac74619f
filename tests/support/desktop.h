#pragma once

// For tests that run a real program on a real X server.

#include <functional>
#include <optional>
#include <string>

#include "platform/image.h"
#include "support/eventually.h"
#include "support/temporary_folder.h"

namespace ossuvel {

std::filesystem::path build_folder();

// The share of the pixels in a box that are of some colour.
double share_of(const Image& picture, PixelBox box, bool (*matches)(Rgba));
// The colours of the title's word mark and of game select's play buttons.
bool is_bone(Rgba pixel);
bool is_green(Rgba pixel);

// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process() { end(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Both give the exit status, or -1 if it died of a signal.
    int wait();
    bool has_ended();
    int end();  // by SIGTERM, or SIGKILL if that has not ended it within ten seconds
    int kill(); // by SIGKILL, with no chance to finish anything
    // All that it has printed.
    std::string output() const;

private:
    // Takes the exit status once the process has ended; waitpid's options say whether to wait for that.
    void collect(int options);

    TemporaryFolder folder_;
    int id_;
    std::optional<int> status_;
};

// An X server of its own with a user who has no sound card and an empty data folder. Points are its pixels.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);

    // With more variables and redirections, if given, such as "A=1" and "9>file".
    Process start(const std::filesystem::path& program, const std::string& variables = "",
                  const std::string& redirections = "") const;
    // Any command, with this desktop as its display.
    Process run(const std::string& command) const;
    // Real events, such as "key a" and "mousemove 10 20 click 1".
    void xdotool(const std::string& arguments) const;
    Image picture() const;
    std::string display() const; // such as ":3"
    std::filesystem::path save_folder() const { return folder_.path() / "ossuvel"; }

private:
    TemporaryFolder folder_;
    Process server_;
    std::string display_;
};

} // namespace ossuvel
