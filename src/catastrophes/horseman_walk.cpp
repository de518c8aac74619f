#include "catastrophes/horseman_walk.h"

#include <algorithm>

#include "engine/catalog.h"
#include "engine/view.h"
#include "shell/screen.h"

namespace ossuvel {
namespace {

constexpr double bar_height = 100;
constexpr double war_head_step = 0.2;

constexpr PerHorseman<Sprite> standing{"s_apoc_death_stand"_sprite, "s_apoc_hunger_stand"_sprite,
                                       "s_apoc_war_stand"_sprite, "s_apoc_plague_stand"_sprite};

// The bars reach across the room, and across the camera where it is wider still.
double bars_left() {
    return std::min(room_area.left, camera().left - 8);
}

double bars_right() {
    return std::max(room_area.right, camera().right + 8);
}

} // namespace

void draw_top_bar(Canvas& canvas, double alpha) {
    canvas.rectangle({bars_left(), room_area.top, bars_right(), camera().top + bar_height}, colors::black,
                     alpha);
}

void draw_bottom_bar(Canvas& canvas, double alpha) {
    canvas.rectangle({bars_left(), camera().bottom - bar_height, bars_right(), room_area.bottom},
                     colors::black, alpha);
}

void HorsemanWalk::step(double frame_step) {
    ++steps_;
    frame_ += frame_step;
}

namespace {

// The walk's line is where his feet tread, 100 px under the picture, so that he shows from the chest up
// over the bottom bar. Our standing figures are drawn about their middle, for the hub's pedestals, so the
// walk lifts each by the part of it below its origin.
double feet_below_origin(Sprite sprite) {
    const SpriteInfo* info = sprite_info(sprite);
    return info ? (info->mask.bottom - info->origin.y) * art_scale : 0;
}

} // namespace

void HorsemanWalk::draw(Canvas& canvas, double alpha) const {
    const Sprite figure = standing[horseman_];
    const Vec2 at{camera().right - 400 + steps_, camera().bottom + 100 - feet_below_origin(figure)};
    canvas.sprite(figure, at, {.frame = frame_, .alpha = alpha, .loop = true});
    if (horseman_ == Horseman::war)
        canvas.sprite("s_apoc_war_head"_sprite, at,
                      {.frame = steps_ * war_head_step, .alpha = alpha, .loop = true});
}

} // namespace ossuvel
