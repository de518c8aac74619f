#pragma once

#include <algorithm>
#include <array>

#include "engine/canvas.h"
#include "shell/caption.h"
#include "state/save_slot.h"

namespace ossuvel {

// The Reaper's levels come in tiers. Each has a portrait, and an achievement at its top.
inline constexpr std::array top_level_of_tier{3, 7, 12, 17, 22, max_reaper_lvl};

constexpr int rank_tier(int level) {
    return static_cast<int>(std::ranges::lower_bound(top_level_of_tier, level) - top_level_of_tier.begin());
}

// A rank's name breaks onto the plaque's second line at this character.
inline constexpr char rank_line_break = '#';
inline constexpr TextGrid rank_plaque_grid = TextGrid{24, 24, 15}.centred();
inline constexpr int rank_plaque_lines = 2;
inline constexpr double rank_plaque_width = 380;

// A level's portrait from a sheet of them, with the rank's name on its plaque.
void draw_rank(Canvas& canvas, Sprite portraits, int level, Vec2 at, double alpha = 1);
// The name on one line.
std::string rank_name(int level);

} // namespace ossuvel
