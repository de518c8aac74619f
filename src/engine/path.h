#pragma once

#include <vector>

#include "engine/geometry.h"

namespace ossuvel {

// A line through the room that an instance can follow. A path is a constant that outlives its followers.
class Path {
public:
    struct Shape {
        bool smooth = true; // rounds the corners off; an open path keeps its two ends
        bool closed = false;
    };

    Path(std::vector<Vec2> points, Shape shape);

    double length() const { return distances_.back(); }
    // The point at a share of the length, from 0 to 1.
    Vec2 at(double share) const;

private:
    std::vector<Vec2> points_;
    std::vector<double> distances_; // of each point from the first
};

// Moves its instance in the motion step for as long as it has a path.
struct PathFollower {
    const Path* path = nullptr;
    double speed = 0;    // pixels a frame
    double position = 0; // a share of the path's length
    bool loop = false;
    Vec2 offset; // of the whole path

    void stop() { path = nullptr; }
};

} // namespace ossuvel
