#pragma once

#include "state/onstage.h"

namespace ossuvel {

class Canvas;

// What the vignette reads of a `stageend_trigger`, which derives from it.
struct StageEnding {
    StageEnd type{};
};

// What it reads of a `fatecard_612_item1`, which derives from it.
struct CreepingDark {
    double dt_dist0 = 0; // how far the creature has come; from 5 to 6 the room goes black
};

// The dark rim over every room. It breathes slowly, lifts when a stage is won and closes in when it is lost.
class Vignette {
public:
    void update();
    void draw(Canvas& canvas) const;
    double opacity() const { return opacity_; }

private:
    double opacity_ = 0.9;
};

} // namespace ossuvel
