#pragma once

#include <cmath>

#include "engine/geometry.h"

namespace ossuvel {

// A small jump: five pixels up and back in sixteen frames.
class Hop {
public:
    void start() { frames_left_ = frames; }
    bool at_rest() const { return frames_left_ == 0; }
    // True in the frame in which it lands.
    bool update() { return frames_left_ > 0 && --frames_left_ == 0; }
    double height() const { return 5 * std::sin(pi * frames_left_ / frames); }
    Vec2 offset() const { return {0, -height()}; }

private:
    static constexpr int frames = 16;
    int frames_left_ = 0;
};

} // namespace ossuvel
