#pragma once

// Where and when a catastrophe's particles appear.

#include <vector>

#include "engine/geometry.h"
#include "engine/names.h"

namespace ossuvel {

// Seconds before a shower's first particle, and between two.
struct ShowerPace {
    double first = 0;
    double between = 0;
};

// A number of particles of one kind.
struct Shower {
    Kind kind;
    int count;
    Vec2 (*spot)(int index); // from the view's top left corner
    ShowerPace pace = {};    // all at once
};

struct ParticlePlan {
    std::vector<Shower> intro;
    std::vector<Shower> burst;          // at the end
    double burst_rate = 3;              // of the particles' own clocks
    std::vector<Shower> lingering = {}; // comes with the burst, but takes its time

    void throw_burst() const;
};

// Lets a shower out at its pace.
class RunningShower {
public:
    explicit RunningShower(const Shower& shower) : shower_(shower), wait_(shower.pace.first) {}

    void update();

private:
    Shower shower_;
    double wait_;
    int spawned_ = 0;
};

namespace plans {

ParticlePlan falling(Kind kind);
ParticlePlan raining(Kind kind);
ParticlePlan snowing(Kind kind);
ParticlePlan served(Kind kind);
ParticlePlan stacked(Kind kind);
ParticlePlan lobbed(Kind kind);
ParticlePlan crossfire(Kind kind);
ParticlePlan tossed(Kind kind);
ParticlePlan parading(Kind kind);
ParticlePlan wafting(Kind kind);
ParticlePlan sweeping(Kind kind);
ParticlePlan arrayed(Kind kind);
ParticlePlan circling(Kind kind);
ParticlePlan visited(Kind lights, Kind visitor);
ParticlePlan visited_from_both_sides(Kind lights, Kind visitor);
ParticlePlan falling_on_footing(Kind falling, Kind footing);
ParticlePlan sky_and_river(Kind cloud, Kind wave);
ParticlePlan opposed(Kind from_left, Kind from_right);

} // namespace plans

} // namespace ossuvel
