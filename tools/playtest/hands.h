#pragma once

#include "engine/input.h"

namespace ossuvel {

class Instance;

// Gives the coming frame real input, as a player would. Each act returns true, so that a skill of the
// bot can act and claim the frame in one statement: `return bot.click(button);`.
class Hands {
public:
    bool key(Key key) const;
    bool key(char letter) const { return key(key_of(letter)); }
    // Plugs the standard pad in, if it is not, and taps its button.
    bool pad(PadButton button) const;
    bool point_at(Vec2 point) const;
    bool click(Vec2 point, MouseButton button = MouseButton::left) const;
    // In the middle of its mask, or on its position if it has none.
    bool click(const Instance& instance) const;
};

// The standard pad's face buttons, by the letters that the prompts show.
inline constexpr PadButton pad_a = PadButton::face1;
inline constexpr PadButton pad_b = PadButton::face2;
inline constexpr PadButton pad_x = PadButton::face3;
inline constexpr PadButton pad_y = PadButton::face4;

} // namespace ossuvel
