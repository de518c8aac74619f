#pragma once

#include <span>

#include "clients/signs.h"
#include "engine/canvas.h"

namespace ossuvel {

// Signs in the order of their drawing, back to front. The escorts go behind the body and are in none.
namespace sign_layers {

using enum Sign;

inline constexpr Sign standing[] = {bodyblood, bullets, floorblood, weapon, eyes_blink,   glasses,
                                    horns,     booze,   food,       wealth, neutral_hand, badkrest,
                                    krest,     hat,     crown,      inhead, mask};
// Only the head shows above the trapdoor.
inline constexpr Sign sinking[] = {eyes_blink, glasses, horns, mask, hat, crown, inhead};

} // namespace sign_layers

// Draws a sign of a figure that stands at `origin`, if it is visible. The look's frame is not used.
void draw_sign(Canvas& canvas, const Signs& signs, Sign sign, Sex sex, Vec2 origin, Look look = {});
// All that a standing figure wears.
void draw_signs(Canvas& canvas, const Signs& signs, Sex sex, Vec2 origin, const Look& look = {});
// Draw them before the body.
void draw_escorts(Canvas& canvas, Vec2 origin, Look look = {});

} // namespace ossuvel
