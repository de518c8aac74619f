#pragma once

#include <array>

#include "engine/canvas.h"

namespace ossuvel {

// A band of lava along the bottom of the view that drifts to the right and bobs.
class LavaStrip {
public:
    constexpr LavaStrip(double speed, double bob, double height)
        : speed_(speed), bob_(bob), height_(height) {}

    // Once a frame. `rise` lifts the surface.
    void flow_and_draw(Canvas& canvas, Sprite lava, double rise = 0);

private:
    double speed_;
    double bob_;
    double height_;
    double scroll_ = 0;
    double phase_ = 0;
};

inline constexpr std::array far_lava_strips{LavaStrip{0.5, 4, 35}, LavaStrip{0.8, 6, 20}};

// Molten, or frozen over in winter.
Sprite office_lava();
Sprite far_office_lava();
// How far the fate cards have raised it.
double office_lava_rise();

} // namespace ossuvel
