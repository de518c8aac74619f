#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace ossuvel {

class AudioOutput;
class Storage;

enum class System { windows, gnu_linux, macos, ios, android, xbox_one, universal_windows };

struct Date {
    int year = 2026;
    int month = 6;
    int day = 15;
};

// Everything that a game is told about the machine it runs on.
struct Host {
    Storage& data;  // the files that ship with the game
    Storage& saves; // the player's files
    System system = System::gnu_linux;
    Date date;
    std::string language = "en"; // the system's two-letter code
    std::string user_name = "Reaper";
    Vec2 display{1920, 1080};
    // The part of the display that windows may take, less its panels and docks. None: the whole display.
    std::optional<Vec2> work_area;
    std::uint64_t seed = 1;
    bool shaders_usable = true;
    AudioOutput* audio_output = nullptr; // none: the game plays in silence
};

const Host& host();

} // namespace ossuvel
