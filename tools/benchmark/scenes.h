#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "playtest/playtest.h"

namespace ossuvel {

// A busy moment of the game that the bot can reach and then play through.
struct Scene {
    std::string name;
    std::function<void(Playtest&)> enter;
    // Whether the game is still in it; the bot plays until it is not, or for as long as it is measured.
    std::function<bool()> lasts = [] { return true; };
    bool played = true; // by the bot; else it waits
};

// The busiest candidates: late days, the final, every catastrophe, fate days full of cards, the mini-games.
const std::vector<Scene>& busy_scenes();

// What a frame asks of the renderer, reckoned from its draw list alone.
struct FrameLoad {
    int quads = 0;
    double covered = 0; // pixels drawn over, in shares of the screen: 3 means each pixel three times
};
FrameLoad load_of(const DrawList& list, const Rect& shown);

} // namespace ossuvel
