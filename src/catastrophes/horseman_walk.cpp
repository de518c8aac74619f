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

// Our standing figures are drawn about their middle, for the hub's pedestals.
struct Reach {
    double above = 0; // of the origin, to the top of his hat or head
    double below = 0; // to his feet
};

Reach reach_of(Sprite sprite) {
    const SpriteInfo* info = sprite_info(sprite);
    if (!info) return {};
    return {(info->origin.y - info->mask.top) * art_scale, (info->mask.bottom - info->origin.y) * art_scale};
}

// War's head is drawn apart from his body, for it puffs and glares on its own.
Reach reach_of(Horseman horseman) {
    Reach reach = reach_of(standing[horseman]);
    if (horseman == Horseman::war)
        reach.above = std::max(reach.above, reach_of("s_apoc_war_head"_sprite).above);
    return reach;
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

double HorsemanWalk::head_top(std::optional<double> ceiling) const {
    const Reach reach = reach_of(horseman_);
    const double line = camera().bottom + 100;
    const double top = line - reach.above;
    if (!ceiling) return top;
    // The line is where his feet would tread, under the picture: he rises from it as far as the ceiling
    // lets his head, and where a short view leaves less room than that he sinks under the ceiling, but
    // never so far that less than the upper half of him shows.
    const double lowest = camera().bottom - reach.above / 2;
    return std::clamp(*ceiling, top - reach.below, std::max(top, lowest));
}

void HorsemanWalk::draw(Canvas& canvas, double alpha, std::optional<double> ceiling) const {
    const Vec2 at{camera().right - 400 + steps_, head_top(ceiling) + reach_of(horseman_).above};
    canvas.sprite(standing[horseman_], at, {.frame = frame_, .alpha = alpha, .loop = true});
    if (horseman_ == Horseman::war)
        canvas.sprite("s_apoc_war_head"_sprite, at,
                      {.frame = steps_ * war_head_step, .alpha = alpha, .loop = true});
}

} // namespace ossuvel
