#pragma once

// For tests that run a real program on a real X server.

#include <functional>
#include <optional>
#include <string>

#include "platform/image.h"
#include "support/temporary_folder.h"

namespace ossuvel {

std::filesystem::path build_folder();

// Asks again and again; false if the condition has not held within half a minute.
bool eventually(const std::function<bool()>& condition);

// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process() { end(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Both give the exit status, or -1 if it died of a signal.
    int wait();
    int end();  // by SIGTERM
    int kill(); // by SIGKILL, with no chance to finish anything
    // All that it has printed.
    std::string output() const;

private:
    TemporaryFolder folder_;
    int id_;
    std::optional<int> status_;
};

// An X server of its own with a user who has no sound card and an empty data folder. Points are its pixels.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);

    Process start(const std::filesystem::path& program) const;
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
