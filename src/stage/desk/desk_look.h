#pragma once

#include "engine/names.h"
#include "state/desk_theme.h"

namespace ossuvel {

// The furniture of one desk theme.
struct DeskLook {
    Sprite desk;
    Sprite counter;
    int extra_cell_gap = 0; // between the counter's cells, in pixels
};

// The frames of a desk sprite.
namespace desk_layer {
inline constexpr int before_reaper = 0;
inline constexpr int dial = 1;
inline constexpr int countdown_panel = 2;
inline constexpr int behind_reaper = 3;
} // namespace desk_layer

const DeskLook& desk_look(DeskTheme theme);

} // namespace ossuvel
