/*
 * Creates two one-shot clouds, one at each point, and gives both the same depth.
 */
#include "shell/dust.h"

#include "engine/objects.h"

namespace ossuvel {

void raise_red_dust(Vec2 left, Vec2 right, double depth) {
    create<mainmenu_fog>(left, "s_logo_red_left"_sprite).depth = depth;
    create<mainmenu_fog>(right, "s_logo_red_right"_sprite).depth = depth;
}

} // namespace ossuvel
