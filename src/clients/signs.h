#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/names.h"
#include "state/destination.h"

namespace ossuvel {

// What a client can show of the life they led.
enum class Sign {
    bodyblood,
    floorblood,
    weapon,
    hat,
    glasses,
    horns,
    eyes_blink, // glowing eyes
    booze,
    food,
    neutral_hand, // a harmless object
    krest,        // a holy cross
    badkrest,     // a satanic cross
    inhead,       // something stuck in the head
    bullets,      // bullet holes
    wealth,
    crown,
    escorts,
    mask,
};

template <>
inline constexpr int enum_count<Sign> = 18;

// A place on the body that has room for one thing only.
enum class Slot { hand, head, face };

constexpr std::optional<Slot> slot_of(Sign sign) {
    using enum Sign;
    switch (sign) {
        case weapon:
        case booze:
        case food:
        case neutral_hand:
        case krest:
        case badkrest:
        case wealth: return Slot::hand;
        case hat:
        case inhead:
        case crown: return Slot::head;
        case glasses:
        case mask: return Slot::face;
        default: return std::nullopt;
    }
}

enum class SignState {
    absent,
    removable, // one press takes it off
    fixed,     // a press is refused; horns, eyes and bullet holes cannot be pressed at all
    removed,
};

struct WornSign {
    SignState value = SignState::absent;
    Sprite sprite; // the variant that this body would wear; none if it has none

    bool present() const { return value == SignState::removable || value == SignState::fixed; }
    bool removable() const { return value == SignState::removable; }
};

// Every sign of one client.
class Signs {
public:
    WornSign& operator[](Sign sign) { return worn_[sign]; }
    const WornSign& operator[](Sign sign) const { return worn_[sign]; }

    // Whether the body has what it takes to show the sign.
    bool can_wear(Sign sign) const;
    // Present and under no cover: a hat hides horns, glasses the eyes, and blood the bullet holes.
    bool visible(Sign sign) const;
    std::optional<Sign> in_hand() const;

    // Makes the eyes glow in the colour of a door.
    void light_eyes(Destination glow);
    // Moves the flicker of the eyes on.
    void blink(double seconds);
    // Makes every sign absent. The variants stay.
    void strip();

    bool p_eyes_blink_enable = false; // the body's eyes can glow
    Destination eye_glow = Destination::hell;
    double eye_frame = 0;

private:
    EnumTable<Sign, WornSign> worn_;
};

enum class Sex { male, female };

// Where a sign's origin is, from the client's. Women hold things a little higher.
constexpr Vec2 sign_offset(Sign sign, Sex sex) {
    return sex == Sex::female && slot_of(sign) == Slot::hand ? Vec2{8, -20} : Vec2{};
}

} // namespace ossuvel
