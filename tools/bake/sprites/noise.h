#pragma once

#include <cstdint>

#include "bake/sprites/geometry.h"

namespace ossuvel::bake {

// A fixed random number in [0, 1) for three keys.
inline double random_at(int a, int b, int seed) {
    std::uint64_t bits = 0;
    for (const int key : {a, b, seed}) {
        bits =
            (bits ^ bits >> 29 ^ static_cast<std::uint32_t>(key)) * 0x9e3779b97f4a7c15 + 0x632be59bd9b4e019;
    }
    bits = (bits ^ bits >> 32) * 0xd6e8feb86659fd93;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

// Rolling noise in [0, 1), with about one hill for each unit.
inline double smooth_noise(Point point, int seed) {
    const int x = nearest(point.x - 0.5);
    const int y = nearest(point.y - 0.5);
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto row = [&](int at) {
        return std::lerp(random_at(x, at, seed), random_at(x + 1, at, seed), ease(point.x - x));
    };
    return std::lerp(row(y), row(y + 1), ease(point.y - y));
}

// The threshold in (0, 1) of an ordered 4 x 4 dither.
inline double dither_threshold(int x, int y) {
    constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (order[y & 3][x & 3] + 0.5) / 16;
}

} // namespace ossuvel::bake
