/*
 * Tells which part of a client the player pressed, by pointer or pad. A Touch stores the pointer
 * relative to the figure when it is pressed, so the zones can be boxes around the origin; the pad
 * counts just for a figure at the desk.
 */
#include "clients/touch.h"

#include "engine/input.h"

namespace ossuvel {
namespace {

// The borders between the zones, below the client's origin.
constexpr double brow = -40;
constexpr double chin = 16;
constexpr double ankles = 210;

constexpr double waist(Sex sex) {
    return sex == Sex::female ? 84 : 104;
}

constexpr Rect rows(double top, double bottom) {
    return {body_box.left, top, body_box.right, bottom};
}

} // namespace

PressZone usual_press_zone(Zone zone, Sex sex, const Signs& signs) {
    switch (zone) {
        // With both covers removable, the head takes rows -156 to -40 and the face -40 to 16. With
        // neither, both span -156 to 16.
        case Zone::head: return {rows(body_box.top, signs[Sign::glasses].removable() ? brow : chin), Pad::y};
        case Zone::face: return {rows(signs[Sign::hat].removable() ? brow : body_box.top, chin), Pad::y};
        case Zone::chest: return {rows(chin, waist(sex)), Pad::b};
        case Zone::hands: return {rows(waist(sex), ankles), Pad::x};
        case Zone::feet: break;
    }
    return {rows(ankles, body_box.bottom), Pad::a};
}

Touch::Touch(Vec2 origin, bool at_desk) : at_desk_(at_desk) {
    if (pointer_pressed()) pointer_ = input().pointer - origin;
}

bool Touch::hits(const PressZone& zone) const {
    return points_at(zone.box) || (at_desk_ && pressed(zone.button));
}

bool Touch::is_deliberate() const {
    return gamepad_mode() ? by_pad() : points_at(body_box);
}

bool Touch::by_pad() const {
    return at_desk_ && (pressed(Pad::a) || pressed(Pad::b) || pressed(Pad::x) || pressed(Pad::y));
}

} // namespace ossuvel
