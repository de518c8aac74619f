#pragma once

#include "engine/geometry.h"
#include "engine/ramp.h"

namespace ossuvel {

// Four hops to the left, each lower than the last, of something that was dropped on the floor.
class Bounce {
public:
    static constexpr double drift = 0.5; // pixels a frame

    // One frame. True once it lies still.
    bool step(Vec2& position, double rest_y) {
        if (yspdmax_ == 0) return true;
        position += {-drift, -yspd_};
        if (ramp(yspd_, -yspdmax_, pull)) {
            position.y = rest_y;
            yspd_ = --yspdmax_;
        }
        return yspdmax_ == 0;
    }

private:
    static constexpr double pull = 0.3;

    int yspdmax_ = 4;        // the speed at which the present hop began
    double yspd_ = yspdmax_; // upwards
};

} // namespace ossuvel
