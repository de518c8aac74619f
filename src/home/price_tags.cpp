/*
 * Draws figures in skulls, the purse and the price tags, each rolling from the shown number
 * towards an amount that is asked for anew at every draw.
 */
#include "home/price_tags.h"

#include "cycle/board.h"
#include "shell/numbers.h"
#include "shell/prelude.h"
#include "state/save_slot.h"

namespace ossuvel {

void SkullFigure::on_create() {
    depth = depths::text;
    // Starts at the full amount, so nothing rolls when the room opens.
    drawmoney_ = amount();
}

void SkullFigure::draw_figure(Canvas& canvas, TextStyle style, double skull_angle) {
    drawmoney_ = counted_towards(drawmoney_, amount());
    draw_skull_figure(canvas, text_, style, whole(drawmoney_), position, skull_angle, alpha);
}

int reaper_room_money::amount() const {
    constexpr int most_shown = 9999;
    // Caps the display alone: a purse of 12000 shows 9999 and still pays as 12000.
    return std::min(save_slot().money, most_shown);
}

void reaper_room_money::on_update() {
    constexpr double low_camera = 780;
    // In a low view the purse keeps 10 below the camera's top edge.
    if (camera().height() <= low_camera) position.y = camera().top + 10;
}

void reaper_room_money::on_draw(Canvas& canvas) {
    canvas.sprite("s_reaper_room_purse"_sprite, position);
    draw_figure(canvas, TextStyle::gold, 0);
}

void PriceTag::on_draw(Canvas& canvas) {
    alpha = save_slot().money < amount() ? 0.5 : 1;
    draw_figure(canvas, TextStyle::plain, 6 * clock_sine(200));
}

} // namespace ossuvel
