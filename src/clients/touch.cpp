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
        case Zone::head:
            return {rows(body_box.top, signs[Sign::glasses].removable() ? brow : chin), &InputState::gpY};
        case Zone::face:
            return {rows(signs[Sign::hat].removable() ? brow : body_box.top, chin), &InputState::gpY};
        case Zone::chest: return {rows(chin, waist(sex)), &InputState::gpB};
        case Zone::hands: return {rows(waist(sex), ankles), &InputState::gpX};
        case Zone::feet: break;
    }
    return {rows(ankles, body_box.bottom), &InputState::gpA};
}

Touch::Touch(Vec2 origin, bool at_desk) : pad_reaches_(at_desk && input_state().egamepad) {
    if (pointer_pressed()) pointer_ = input().pointer - origin;
}

bool Touch::hits(const PressZone& zone) const {
    return points_at(zone.box) || (pad_reaches_ && input_state().*zone.button);
}

bool Touch::is_deliberate() const {
    return input_state().egamepad ? by_pad() : points_at(body_box);
}

bool Touch::by_pad() const {
    const InputState& pad = input_state();
    return pad_reaches_ && (pad.gpA || pad.gpB || pad.gpX || pad.gpY);
}

} // namespace ossuvel
