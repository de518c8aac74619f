#pragma once

// The moving scenery of the wasteland in which the horsemen meet.

#include <array>

#include "engine/canvas.h"

namespace ossuvel {

// A strip of scenery as wide as the view, which drifts sideways and bobs.
class DriftingBand {
public:
    constexpr DriftingBand(Sprite strip, double drift, double bob)
        : strip_(strip), drift_(drift), bob_(bob) {}

    // Once a frame.
    void drift_and_draw(Canvas& canvas, double y, bool upside_down = false);

private:
    Sprite strip_;
    double drift_; // pixels a frame
    double bob_;
    double offset_ = 0;
    double phase_ = 0;
};

// A highlight in a random fiery colour that glows for a second and rests for one.
class Shimmer {
public:
    Shimmer();
    explicit Shimmer(double degrees);

    // Once a frame.
    void glow_and_draw(Canvas& canvas, Sprite highlight, int frame, Vec2 at);

private:
    Color tint_;
    double phase_;
};

// Five waves of lava, one before the other, each with a shimmer of its own.
class GlowingWaves {
public:
    // Once a frame.
    void glow_and_draw(Canvas& canvas, Vec2 at);

private:
    std::array<Shimmer, 5> shimmers_;
};

} // namespace ossuvel
