#pragma once

#include <string>
#include <vector>

#include "clients/speaker.h"

namespace ossuvel {

class Registry;

// A last look at a story's client, after the stage.
struct Epilogue {
    struct Layer {
        Sprite sprite;
        int frame = 0;
        Vec2 offset{};
        double frames_per_second = 0;
    };

    std::vector<Layer> layers; // back to front
    std::string line{};        // empty: nothing is said
    Race voice = Race::human;
    double bubble_height = speech_height;
    Sound sound{};
};

// Registers a kind that comes out of the fog, shows an epilogue and says its line. The epilogue is composed
// anew each time, so that it can tell how the story stands.
void add_after_scene(Registry& registry, Kind kind, Epilogue (*compose)());

} // namespace ossuvel
