#pragma once

#include "engine/instance.h"

namespace ossuvel {

class Registry;

void register_home_decor(Registry& registry);

// Behind whatever can be pressed.
inline constexpr double furniture_depth = 600;

class reaper_room_lamp : public Instance {
public:
    static constexpr Kind id = "reaper_room_lamp"_kind;
    enum class Status { flickering, lit, off };

    explicit reaper_room_lamp(Status status = Status::flickering) : status_(status) {}

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    Status status_;
    double until_flicker_ = 3; // seconds
    double dt_angle_ = 0;      // the phase of the flicker: two swells with a short dark between
};

// A picture that only stands there.
Instance& put_decor(Sprite picture, Vec2 at, int frame = 0);
// One of the household's seven cats.
Instance& put_cat(Vec2 at, int which = 0);

} // namespace ossuvel
