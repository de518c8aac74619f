#pragma once

#include "engine/geometry.h"
#include "engine/names.h"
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
// On the widest screens it also hides the void beyond the backdrops.
class Vignette {
public:
    // In a stage, among the horsemen and in the fate rooms it darkens the scene alone: the notes, cards,
    // banners, typed lines, the calendar and the corner buttons that keep to the camera's edges lie over it,
    // so that they stay bright in the corners and, beyond the backdrops of a 21:9 screen, stand on its black.
    // Every other room is one picture, which it darkens whole.
    static double depth_in(Room room);

    void update();
    void draw(Canvas& canvas) const;
    double opacity() const { return opacity_; }

private:
    double opacity_ = 0.9;
};

// Whether the room's picture reaches across a 21:9 screen, which no other room's does.
bool fills_the_widest_screens(Room room);

// The part of the camera that the vignette's border leaves clear: all of it but on the widest screens, where
// the border darkens what lies beyond the pictures of rooms that do not reach so far, and beyond even the
// widest pictures on a view wider still. Words meant to be read keep inside it.
Rect unshaded_camera();

// The most that the texels of the rim's sprite, of that size, darken within a part of it.
double rim_darkness_within(const Rect& part, Vec2 sprite_size);

} // namespace ossuvel
