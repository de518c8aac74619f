#include "catastrophes/horseman_walk.h"

#include "engine/view.h"
#include "shell/screen.h"

namespace ossuvel {
namespace {

constexpr double bar_height = 100;
constexpr double war_head_step = 0.2;

constexpr PerHorseman<Sprite> standing{"s_apoc_death_stand"_sprite, "s_apoc_hunger_stand"_sprite,
                                       "s_apoc_war_stand"_sprite, "s_apoc_plague_stand"_sprite};

} // namespace

void draw_top_bar(Canvas& canvas, double alpha) {
    canvas.rectangle({room_area.left, room_area.top, room_area.right, camera().top + bar_height},
                     colors::black, alpha);
}

void draw_bottom_bar(Canvas& canvas, double alpha) {
    canvas.rectangle({room_area.left, camera().bottom - bar_height, room_area.right, room_area.bottom},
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
