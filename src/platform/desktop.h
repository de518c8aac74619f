#pragma once

#include <functional>

#include "engine/names.h"

namespace ossuvel {

class Engine;
class Registry;

// What a main function hands to the platform.
struct Program {
    const Registry& registry;
    std::function<void(Engine&)> start; // enters the first room
    Sprite icon;
    // Whether Input::typed is filled. That lets an input method take letter keys, so only ask if need be.
    bool takes_text = false;
};

// Runs the program in a window until it ends, and returns the exit status. If the machine lacks the data
// folder, a display or OpenGL 3.3, it says so in one line and returns 1. So it does, touching no file, if
// another copy of the game runs on the same save folder, and shows that in a message box too.
int run_on_desktop(const Program& program);

} // namespace ossuvel
