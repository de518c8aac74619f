/*
 * Puts up the scenery of the home rooms. Still pictures go through put_decor, as plain instances
 * of one shared kind at one depth, while the lamp has a class of its own. Its status picks a
 * steady light, none, or a flicker that on_update times and on_draw turns into opacity.
 */
#include "home/decor.h"

#include "engine/registry.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr Kind decor_kind = "reaper_room_decor"_kind;

} // namespace

void reaper_room_lamp::on_create() {
    sprite = "s_reaper_room_lamp"_sprite;
    if (status_ == Status::lit) depth = -5;
}

void reaper_room_lamp::on_update() {
    if (status_ != Status::flickering || !count_down(until_flicker_)) return;
    // The sine is negative from pi to 2 pi, so the light is out there; bigger steps cross that
    // stretch in 4 frames, against 16 for each swell.
    const bool dark = reached(dt_angle_, pi) && !reached(dt_angle_, 2 * pi);
    if (!ramp(dt_angle_, 3 * pi, dark ? pi / 4 : pi / 16)) return;
    dt_angle_ = 0;
    until_flicker_ = rng().real(3, 5);
}

void reaper_room_lamp::on_draw(Canvas& canvas) {
    const bool lit = status_ == Status::lit;
    if (!lit) draw_self(canvas);
    for (const int layer : {1, 2})
        canvas.sprite(sprite, position, {.frame = layer, .alpha = lit ? 1 : std::sin(dt_angle_)});
}

Instance& put_decor(Sprite picture, Vec2 at, int frame) {
    Instance& decor = create_as<Instance>(decor_kind, at);
    decor.sprite = picture;
    decor.frame = frame;
    decor.depth = furniture_depth;
    return decor;
}

Instance& put_cat(Vec2 at, int which) {
    return put_decor("s_reaper_room_catsit"_sprite, at, which);
}

void register_home_decor(Registry& registry) {
    registry.add_kind(decor_kind);
    registry.add<reaper_room_lamp>();
}

} // namespace ossuvel
