#include "catastrophes/horseman_walk.h"

#include <algorithm>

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

void HorsemanWalk::draw(Canvas& canvas, double alpha) const {
    const Vec2 at{camera().right - 400 + steps_, camera().bottom + 100};
    canvas.sprite(standing[horseman_], at, {.frame = frame_, .alpha = alpha, .loop = true});
    if (horseman_ == Horseman::war)
        canvas.sprite("s_apoc_war_head"_sprite, at,
                      {.frame = steps_ * war_head_step, .alpha = alpha, .loop = true});
}

} // namespace ossuvel
