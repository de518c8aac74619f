/*
 * Animates lava falls and the flames below them. back_fire1 builds two LavaStreams for each spring
 * and moves them and one HellFire forward on each update, until winter_look() makes it destroy
 * itself. LavaStream and HellFire change only in flow() and burn(), since their draw methods are
 * const, so an owner must call these regularly for anything to move. Flames and foam take their
 * frame from the run clock instead.
 */
#include "stage/scenery/hell_fire.h"

#include "engine/registry.h"
#include "shell/backdrop.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "stage/scenery/register.h"

namespace ossuvel {
namespace {

// Both the spacing of the segments and the distance after which flow() moves the frames down a
// place; the two must agree or the column would jump.
constexpr double segment_length = 48;
constexpr double milliseconds_per_flicker = 150;
constexpr double sway_degrees_per_frame = 1.5;

int random_segment() {
    return rng().integer(2);
}

Look flickering() {
    return {.frame = run_clock().milliseconds() / milliseconds_per_flicker, .loop = true};
}

// The falls down the cliffs of the hell side, and the fire at their foot.
class back_fire1 : public Instance {
public:
    static constexpr Kind id = "back_fire1"_kind;

private:
    // Each fall pours slowly onto a ledge, and faster from there.
    static constexpr std::array<Vec2, 3> springs{{{372, 640}, {568, 956}, {736, 1152}}};
    static constexpr std::array<int, 3> lower_segments{16, 8, 5};
    // The last of the upper stream's 4 segments starts 144 below the spring and has faded out by
    // 168, just where the lower stream begins.
    static constexpr Vec2 to_ledge{8, 168};

    void on_create() override {
        depth = office_depth::hell_fire;
        for (std::size_t fall = 0; fall < springs.size(); ++fall) {
            streams_.emplace_back(springs[fall], 4, 45);
            streams_.emplace_back(springs[fall] + to_ledge, lower_segments[fall], 60);
        }
    }

    void on_update() override {
        if (winter_look()) return destroy();
        for (LavaStream& stream : streams_) stream.flow();
        fire_.burn();
    }

    void on_draw(Canvas& canvas) override {
        for (const LavaStream& stream : streams_) stream.draw(canvas);
        for (Vec2 spring : springs) {
            draw_lava_foam(canvas, spring + Vec2{-12, 28});
            draw_lava_foam(canvas, spring + Vec2{0, 197});
        }
        fire_.draw(canvas);
    }

    std::vector<LavaStream> streams_;
    HellFire fire_;
};

} // namespace

// There must be at least 1 segment, since flow() writes to the first frame.
LavaStream::LavaStream(Vec2 top, int segments, double pixels_per_second)
    : top_(top), speed_(pixels_per_second), frames_(segments) {
    std::ranges::generate(frames_, random_segment);
}

void LavaStream::flow() {
    if (!ramp(offset_, segment_length, speed_ * dt())) return;
    // At offset 48 each segment stands where the next one stood at 0. Moving the frames down a
    // place as the offset returns to 0 therefore leaves the picture unchanged, and the frame that
    // drops off has already faded out.
    offset_ = 0;
    std::shift_right(frames_.begin(), frames_.end(), 1);
    frames_.front() = random_segment();
}

void LavaStream::draw(Canvas& canvas, Vec2 shift) const {
    // Both fades are over halfway: at offset 12 the first and last segments have opacity 0.5, and
    // at 24 the first is full and the last is gone.
    const double faded_in = std::min(offset_ / (segment_length / 2), 1.0);
    const int last = static_cast<int>(frames_.size()) - 1;
    for (int segment = 0; segment <= last; ++segment) {
        const double opacity = segment == 0 ? faded_in : segment == last ? 1 - faded_in : 1;
        canvas.sprite("s_back_lavastream1"_sprite, top_ + shift + Vec2{0, offset_ + segment_length * segment},
                      {.frame = frames_[segment], .alpha = opacity});
    }
}

void draw_lava_foam(Canvas& canvas, Vec2 at) {
    canvas.sprite("s_back_lavastream_b"_sprite, at, flickering());
}

HellFire::HellFire()
    : walls_{{{"s_back_fire2"_sprite, "s_back_fire2_dots"_sprite, 0, true},
              {"s_back_fire1"_sprite, "s_back_fire1_dots"_sprite, 45, false}}} {
    for (Wall& wall : walls_) {
        for (Spark& spark : wall.sparks) spark = new_spark(wall);
    }
}

HellFire::Spark HellFire::new_spark(const Wall& wall) {
    const Rect& view = camera();
    Spark spark{
        .at = {view.left + rng().integer(whole(view.width()) - 200), view.bottom + rng().integer(100)},
        .velocity = {rng().real(0.1, 0.6), -rng().real(0.2, 2.2)},
        .life = rng().real(2),
        .frame = rng().integer(frame_count(wall.spark_sprite) - 1)};
    if (!wall.long_lived_sparks) {
        spark.life += 0.5;
    } else if (spark.at.x < view.centre().x) {
        spark.life += 2; // they last longer on the hell side
    }
    return spark;
}

void HellFire::burn() {
    for (Wall& wall : walls_) {
        wall.phase = wrapped(wall.phase + sway_degrees_per_frame, 360);
        for (Spark& spark : wall.sparks) {
            spark.at += spark.velocity;
            if (count_down(spark.life)) spark = new_spark(wall);
        }
    }
}

void HellFire::draw(Canvas& canvas) const {
    const Vec2 corner{camera().left - 50, camera().bottom + 50};
    for (const Wall& wall : walls_) {
        // One sine drives both axes, so the wall swings along a slanted line, at most 20 sideways
        // and 5 up or down. That is less than the 50 by which the corner lies outside the view.
        canvas.sprite(wall.flames, corner + Vec2{20, 5} * sin_degrees(wall.phase), flickering());
        for (const Spark& spark : wall.sparks)
            canvas.sprite(wall.spark_sprite, spark.at, {.frame = spark.frame, .alpha = spark.life});
    }
}

void register_hell_fire(Registry& registry) {
    registry.add<back_fire1>();
}

} // namespace ossuvel
