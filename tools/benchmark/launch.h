#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ossuvel {

// When the launched program is looked at, in seconds from its start.
struct LaunchPlan {
    double rest_from = 6; // by then the game is at the title, and it is left alone
    double rest_to = 30;  // then another window is given the focus
    double unfocused_from = 30.5;
    double unfocused_to = 33.5; // then its window is hidden
    double hidden_from = 34;
    double hidden_to = 37;
};

// What was seen of a program started as a player starts it, on a first run, with fresh saves.
struct Launch {
    double first_frame_seconds = 0;    // from starting the program to its first frame on the screen
    std::vector<double> frame_seconds; // between each frame shown and the next, until the rest begins
    double peak_bytes = 0;             // of memory, at most, by the end of the rest
    double peak_seconds = 0;           // from the start, when the memory last grew to that
    double resting_cpu = 0;            // cores kept busy while at rest: 1 is one core all the time
    double resting_frames = 0;         // shown a second, at rest
    double unfocused_cpu = 0;          // the same while another window has the focus
    double unfocused_frames = 0;
    double hidden_cpu = 0; // the same while the window is hidden
    double hidden_frames = 0;
    int driver_threads = 0; // that the GL driver rasterises on, counted in the process
};

// The path of a program that lies beside this one.
std::filesystem::path beside_this_program(const char* name);

// This process's environment for a child, with the given NAME=value entries in place of any inherited ones of
// the same names. `pointers` ends in a null, as exec takes it.
struct ChildEnvironment {
    std::vector<std::string> variables;
    std::vector<char*> pointers;
};
ChildEnvironment child_environment(std::vector<std::string> set);

// Runs the program through the plan and then ends it. It needs a display.
Launch launch(const std::filesystem::path& program, const LaunchPlan& plan = {});

// Of this process or another.
int driver_threads_of(int process);

} // namespace ossuvel
