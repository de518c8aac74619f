#pragma once

#include <optional>

#include "clients/signs.h"
#include "engine/geometry.h"
#include "shell/controls.h"

namespace ossuvel {

// The parts of a client that can be pressed, in the order in which a press tries them.
enum class Zone { head, face, chest, hands, feet };

template <>
inline constexpr int enum_count<Zone> = 5;

// How a zone is pressed: with the pointer in a box around the client's origin, or with a pad button.
struct PressZone {
    Rect box;
    Pad button;
};

inline constexpr Rect body_box{-80, -156, 80, 280};

// The head and the face share their rows unless the other one has a cover to take off.
PressZone usual_press_zone(Zone zone, Sex sex, const Signs& signs);

// What the player pressed in this frame, as seen from one figure.
class Touch {
public:
    // The pad reaches only whoever is at the desk.
    Touch(Vec2 origin, bool at_desk);

    bool hits(const PressZone& zone) const;
    bool hits_body() const { return by_pad() || points_at(body_box); }
    // A press on the body by the device in use; it costs the bonus for judging at a glance.
    bool is_deliberate() const;

private:
    bool by_pad() const;
    bool points_at(const Rect& box) const { return pointer_ && box.contains(*pointer_); }

    std::optional<Vec2> pointer_;
    bool at_desk_;
};

} // namespace ossuvel
