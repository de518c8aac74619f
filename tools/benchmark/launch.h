#pragma once

#include <vector>

namespace ossuvel {

// What was seen of the real game, started as a player starts it on a first run, with fresh saves.
struct Launch {
    double first_frame_seconds = 0;    // from starting the program to its first frame on the screen
    std::vector<double> frame_seconds; // between each frame shown and the next
    double peak_bytes = 0;             // of memory, at most, as the system counts it
};

// Runs build/ossuvel, which lies beside this program, for that long, and then ends it. It needs a display.
Launch launch_game(double seconds);

} // namespace ossuvel
