#pragma once

// What drifts through a catastrophe's intro and its end. It has no effect on play.

#include "engine/registry.h"

namespace ossuvel {

// The parent of every kind.
inline constexpr Kind particle_kind = "catast_object"_kind;

// `rate` is how fast its own four seconds pass.
void create_particle(Kind kind, Vec2 at, double rate);

void register_particles(Registry& registry);

} // namespace ossuvel
