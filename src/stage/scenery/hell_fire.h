#pragma once

#include <array>
#include <vector>

#include "engine/canvas.h"

namespace ossuvel {

// Lava pouring down a cliff: a column of segments that fade in at the top and out at the bottom.
class LavaStream {
public:
    LavaStream(Vec2 top, int segments, double pixels_per_second);

    void flow();
    void draw(Canvas& canvas, Vec2 shift = {}) const;

private:
    Vec2 top_;
    double speed_;
    double offset_ = 0;
    std::vector<int> frames_;
};

// The splash at the head or the foot of a stream.
void draw_lava_foam(Canvas& canvas, Vec2 at);

// Two swaying walls of flame at the lower left of the view, each with its sparks.
class HellFire {
public:
    HellFire();

    void burn();
    void draw(Canvas& canvas) const;

private:
    struct Spark {
        Vec2 at;
        Vec2 velocity;
        double life = 0;
        int frame = 0;
    };
    struct Wall {
        Sprite flames;
        Sprite spark_sprite;
        double phase;
        bool long_lived_sparks;
        std::array<Spark, 4> sparks{};
    };

    static Spark new_spark(const Wall& wall);

    std::array<Wall, 2> walls_;
};

} // namespace ossuvel
