/*
 * Answers what a client's signs look like at the moment, from the state and sprite kept for each.
 * A cover hides what is under it while it is present, so a removed hat lets the horns show without
 * any change to the horns themselves.
 */
#include "clients/signs.h"

#include "engine/ramp.h"

namespace ossuvel {
namespace {

constexpr PerDestination<Sprite> eye_glows{"s_sign_eyes_hell"_sprite, "s_sign_eyes_heaven"_sprite,
                                           "s_sign_eyes_purgatory"_sprite};

std::optional<Sign> cover_of(Sign sign) {
    switch (sign) {
        case Sign::horns: return Sign::hat;
        case Sign::eyes_blink: return Sign::glasses;
        case Sign::bullets: return Sign::bodyblood;
        default: return std::nullopt;
    }
}

} // namespace

bool Signs::can_wear(Sign sign) const {
    // The eyes go by the flag because their sprite is set only by light_eyes(), when the door's
    // colour is known.
    return sign == Sign::eyes_blink ? p_eyes_blink_enable : static_cast<bool>(worn_[sign].sprite);
}

bool Signs::visible(Sign sign) const {
    const auto cover = cover_of(sign);
    return worn_[sign].present() && worn_[sign].sprite && !(cover && worn_[*cover].present());
}

std::optional<Sign> Signs::in_hand() const {
    for (Sign sign : every<Sign>)
        if (slot_of(sign) == Slot::hand && worn_[sign].present()) return sign;
    return std::nullopt;
}

void Signs::light_eyes(Destination glow) {
    eye_glow = glow;
    worn_[Sign::eyes_blink] = {SignState::fixed, eye_glows[glow]};
}

void Signs::blink(double seconds) {
    constexpr double frames = 4;
    constexpr double frames_per_second = 15;
    if (ramp(eye_frame, frames, frames_per_second * seconds)) eye_frame = 0;
}

void Signs::strip() {
    for (WornSign& sign : worn_) sign.value = SignState::absent;
}

} // namespace ossuvel
