#pragma once

// What a catastrophe's intro and its banner both show: black bars, and the horseman to blame.

#include <optional>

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
    // The height of the top of his head: drawn where the walk puts him, or with a ceiling (a height in the
    // room) as near under it as he may stand.
    double head_top(std::optional<double> ceiling) const;
    void draw(Canvas& canvas, double alpha, std::optional<double> ceiling = std::nullopt) const;

private:
    Horseman horseman_;
    int steps_ = 0; // of a pixel each
    double frame_ = 0;
};

} // namespace ossuvel
