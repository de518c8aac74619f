#pragma once

#include <vector>

#include "engine/registry.h"
#include "shell/caption.h"
#include "shell/depth.h"

namespace ossuvel {

inline constexpr Room playroom = "playroom"_room;

// Where the office's furniture stands.
namespace office {
inline constexpr Vec2 hell_elevator{636, 882};
inline constexpr Vec2 heaven_elevator{1364, 882};
inline constexpr Vec2 plate{980, 1110};
inline constexpr Vec2 table{900, 760};
inline constexpr Vec2 reaper{1072, 880};
inline constexpr Vec2 counter{1190, 1092};
inline constexpr double counter_foot = counter.y + 26; // the lowest row of the counter's cells
inline constexpr Vec2 lava{1000, 1480};
} // namespace office

// The office's own layers, from the back, between those that all rooms share.
namespace office_depth {
inline constexpr double falling_sinners = depths::far_scenery;
inline constexpr double far_reaper = depths::far_scenery - 1000;
inline constexpr double far_fog = far_reaper - 1000;
inline constexpr double near_reaper = far_fog - 1000;
inline constexpr double near_fog = near_reaper - 1000;
inline constexpr double heaven_light = depths::near_scenery + 200;
inline constexpr double cliffs = depths::near_scenery + 100;
inline constexpr double hell_fire = depths::near_scenery;
inline constexpr double plate_back = depths::plate + 200;
inline constexpr double plate_fire = depths::plate - 10;
inline constexpr double cabins = depths::elevator - 10;
inline constexpr double debris = depths::lava + 2;
inline constexpr double bubbles = depths::lava + 1;
} // namespace office_depth

// The lines typed along the top of the stage, kept off the pause picture of phones and tablets.
TextGrid desk_talk_grid();

// The cavern with its rock, plate, fires and lava, but without the desk and the elevators.
std::vector<Placement> office_scenery();

} // namespace ossuvel
