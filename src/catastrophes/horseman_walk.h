#pragma once

// What a catastrophe's intro and its banner both show: black bars, and the horseman to blame.

#include "engine/canvas.h"
#include "state/horsemen.h"

namespace ossuvel {

void draw_top_bar(Canvas& canvas, double alpha);
void draw_bottom_bar(Canvas& canvas, double alpha);

// Passes slowly along the bottom of the view.
class HorsemanWalk {
public:
    explicit HorsemanWalk(Horseman horseman) : horseman_(horseman) {}

    void step(double frame_step);
    void draw(Canvas& canvas, double alpha) const;

private:
    Horseman horseman_;
    int steps_ = 0; // of a pixel each
    double frame_ = 0;
};

} // namespace ossuvel
