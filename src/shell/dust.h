#pragma once

#include "shell/game_time.h"
#include "shell/leftovers.h"

namespace ossuvel {

// A cloud of dust that plays once, with the sprite that its creator gives it.
class mainmenu_fog : public OneShot {
public:
    static constexpr Kind id = "mainmenu_fog"_kind;

    explicit mainmenu_fog(Sprite cloud = "s_logo_red_left"_sprite) : OneShot(cloud) {}

private:
    void on_update() override { frame_speed = 0.25 * sixtieths(); }
};

// What something heavy throws up to either side as it lands. Both points are on the ground.
void raise_red_dust(Vec2 left, Vec2 right, double depth = 0);

} // namespace ossuvel
