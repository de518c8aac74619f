/*
 * Draws worn signs over a standing figure, each shifted by its own offset, and the escorts as a
 * pair around it.
 */
#include "clients/sign_drawing.h"

namespace ossuvel {

void draw_sign(Canvas& canvas, const Signs& signs, Sign sign, Sex sex, Vec2 origin, Look look) {
    if (!signs.visible(sign)) return;
    look.frame = sign == Sign::eyes_blink ? signs.eye_frame : 0;
    // Turns the floor blood against the angle given for the figure.
    if (sign == Sign::floorblood) look.angle = -look.angle;
    canvas.sprite(signs[sign].sprite, origin + sign_offset(sign, sex), look);
}

void draw_signs(Canvas& canvas, const Signs& signs, Sex sex, Vec2 origin, const Look& look) {
    for (Sign sign : sign_layers::standing) draw_sign(canvas, signs, sign, sex, origin, look);
}

// Frame 0 goes 60 to the left of the origin and frame 1 as far to the right.
void draw_escorts(Canvas& canvas, Vec2 origin, Look look) {
    constexpr Sprite escorts = "s_sluts1"_sprite;
    constexpr Vec2 aside{60, 0};
    look.frame = 0;
    canvas.sprite(escorts, origin - aside, look);
    look.frame = 1;
    canvas.sprite(escorts, origin + aside, look);
}

} // namespace ossuvel
