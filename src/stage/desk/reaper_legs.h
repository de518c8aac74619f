#pragma once

#include "engine/canvas.h"

namespace ossuvel {

// The pause between two fidgets: two to five seconds.
double roll_fidget_pause();

// The Reaper's legs under the desk, which now and then swing or cross by themselves.
class ReaperLegs {
public:
    void update();
    void keep_still();
    void draw(Canvas& canvas, Vec2 desk, double alpha) const;

private:
    enum class Act { still, swinging, crossing, uncrossing };

    void start_fidget();
    void swing();
    void cross();

    Act act_ = Act::still;
    Sprite sprite_;
    double frame_ = 0;
    double pause_ = roll_fidget_pause();
    int swings_left_ = 0;
    double crossed_seconds_left_ = 0;
};

} // namespace ossuvel
