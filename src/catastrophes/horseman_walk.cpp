#include "catastrophes/horseman_walk.h"

#include <algorithm>
#include <vector>

#include "engine/catalog.h"
#include "engine/view.h"
#include "shell/screen.h"

namespace ossuvel {
namespace {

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
    double left = 0;
    double right = 0;
    double height() const { return above + below; }
};

Reach reach_of(Sprite sprite) {
    const SpriteInfo* info = sprite_info(sprite);
    if (!info) return {};
    return {(info->origin.y - info->mask.top) * art_scale, (info->mask.bottom - info->origin.y) * art_scale,
            (info->origin.x - info->mask.left) * art_scale, (info->mask.right - info->origin.x) * art_scale};
}

// War's head is drawn apart from his body, for it puffs and glares on its own.
Reach reach_of(Horseman horseman) {
    Reach reach = reach_of(standing[horseman]);
    if (horseman == Horseman::war) {
        const Reach head = reach_of("s_apoc_war_head"_sprite);
        reach.above = std::max(reach.above, head.above);
        reach.left = std::max(reach.left, head.left);
        reach.right = std::max(reach.right, head.right);
    }
    return reach;
}

// The line that his feet tread, under the picture.
double walk_line() {
    return camera().bottom + 100;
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

void draw_stage_edge(Canvas& canvas, double alpha) {
    constexpr Color rim{122, 92, 44};
    const double top = camera().bottom - stage_edge_height;
    canvas.rectangle({bars_left(), top, bars_right(), room_area.bottom}, colors::black, alpha);
    canvas.rectangle({bars_left(), top, bars_right(), top + art_scale}, rim, alpha);
}

void HorsemanWalk::step(double frame_step) {
    ++steps_;
    frame_ += frame_step;
}

double HorsemanWalk::head_top(std::optional<double> ceiling) const {
    const Reach reach = reach_of(horseman_);
    const double top = walk_line() - reach.above;
    if (!ceiling) return top;
    // The line is where his feet would tread, under the picture: he rises from it as far as the ceiling
    // lets his head, and where a short view leaves less room than that he sinks under the ceiling, but
    // never so far that less than the upper half of him shows.
    const double lowest = camera().bottom - reach.above / 2;
    return std::clamp(*ceiling, top - reach.below, std::max(top, lowest));
}

bool HorsemanWalk::stands_whole_under(double ceiling) const {
    return ceiling <= walk_line() - reach_of(horseman_).height();
}

std::optional<Vec2> HorsemanWalk::beside(std::span<const Rect> words) const {
    constexpr double gap = 12;
    const Reach reach = reach_of(horseman_);
    // He walks on until he reaches the side of the view, and stands there.
    const double walked = std::min(camera().right - 400 + steps_, camera().right - reach.right);
    // Standing whole on the bar first; then lower, under each line of words in turn, until the words
    // beside him leave room for him within the view.
    const double standing = camera().bottom - bar_height - reach.height();
    std::vector<double> heads{standing};
    for (const Rect& word : words) heads.push_back(word.bottom + gap);
    std::ranges::sort(heads);
    for (const double head : heads) {
        if (head < standing || head < camera().top + bar_height) continue;
        // No lower than where his upper half still shows.
        if (head + reach.above / 2 > camera().bottom) break;
        double x = walked;
        for (const Rect& word : words)
            if (word.bottom + gap > head && word.top - gap < head + reach.height())
                x = std::max(x, word.right + gap + reach.left);
        if (x + reach.right <= camera().right) return Vec2{x, head + reach.above};
    }
    return std::nullopt;
}

double HorsemanWalk::width() const {
    const Reach reach = reach_of(horseman_);
    return reach.left + reach.right;
}

void HorsemanWalk::draw(Canvas& canvas, double alpha, std::optional<double> ceiling) const {
    draw_at(canvas, {camera().right - 400 + steps_, head_top(ceiling) + reach_of(horseman_).above}, alpha);
}

void HorsemanWalk::draw_at(Canvas& canvas, Vec2 at, double alpha) const {
    canvas.sprite(standing[horseman_], at, {.frame = frame_, .alpha = alpha, .loop = true});
    if (horseman_ == Horseman::war)
        canvas.sprite("s_apoc_war_head"_sprite, at,
                      {.frame = steps_ * war_head_step, .alpha = alpha, .loop = true});
}

} // namespace ossuvel
