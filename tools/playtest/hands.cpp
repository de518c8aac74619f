/*
 * Writes taps and pointer positions straight into the engine's input record, without running a
 * frame. A click taps the button and also moves the pointer, so both reach the game in the same
 * frame.
 */
#include "playtest/hands.h"

#include "engine/instance.h"

namespace ossuvel {

bool Hands::key(Key key) const {
    input().keys.tap(key);
    return true;
}

bool Hands::pad(PadButton button) const {
    input().standard_pad.connected = true;
    input().standard_pad.buttons.tap(button);
    return true;
}

bool Hands::point_at(Vec2 point) const {
    input().pointer = point;
    return true;
}

bool Hands::click(Vec2 point, MouseButton button) const {
    input().mouse.tap(button);
    return point_at(point);
}

bool Hands::click(const Instance& instance) const {
    const std::optional<Rect> mask = instance.bounds();
    return click(mask ? mask->centre() : instance.position);
}

} // namespace ossuvel
