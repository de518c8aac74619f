/*
 * Draws the hub's surroundings: drifting skull bands, an arch, glowing lava, far pillars and the
 * horsemen's pedestals. The bands and the arch follow the camera as they are drawn. Each pillar
 * runs through a cycle of four states that begins again in rise_from with new random values. The
 * pedestals keep a fading shake, started from outside through shake(), and publish its current
 * offset through tremor().
 */
#include "hub/scenery.h"

#include "cycle/wasteland.h"
#include "engine/registry.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

// Skulls drifting along the bottom of the picture.
class SkullBand : public Instance {
public:
    // A positive drop lowers the band below the bottom edge of the picture.
    SkullBand(DriftingBand band, double drop, double layer) : band_(band), drop_(drop) { depth = layer; }

protected:
    void on_draw(Canvas& canvas) override { band_.drift_and_draw(canvas, camera().bottom + drop_); }

private:
    DriftingBand band_;
    double drop_;
};

// The arch that frames the picture, and the nearest band.
class apoc_arka : public SkullBand {
public:
    static constexpr Kind id = "apoc_arka"_kind;
    apoc_arka() : SkullBand({"s_apoc_cherepa1_back"_sprite, 0.5, 2}, 20, depths::prop) {}

private:
    void on_draw(Canvas& canvas) override {
        // Drawn before the band, so the skulls pass in front of the arch.
        canvas.sprite("s_apoc_arka_back"_sprite, {camera().centre().x, camera().top});
        SkullBand::on_draw(canvas);
    }
};

struct apoc_cherepa2 : SkullBand {
    static constexpr Kind id = "apoc_cherepa2"_kind;
    apoc_cherepa2() : SkullBand({"s_apoc_cherepa2_back"_sprite, -0.3, 1.5}, 0, depths::elevator) {}
};

struct apoc_cherepa3 : SkullBand {
    static constexpr Kind id = "apoc_cherepa3"_kind;
    apoc_cherepa3() : SkullBand({"s_apoc_cherepa3_back"_sprite, 0.2, 1}, 0, depths::plate + 1) {}
};

class apoc_lava : public Instance {
public:
    static constexpr Kind id = "apoc_lava"_kind;

private:
    void on_create() override { depth = depths::near_scenery; }
    void on_draw(Canvas& canvas) override { waves_.glow_and_draw(canvas, position); }

    GlowingWaves waves_;
};

// "Stolb": a far pillar that rises from the lava, stands a while, trembles and falls back in.
class apoc_stolb_back : public Instance {
public:
    static constexpr Kind id = "apoc_stolb_back"_kind;

private:
    enum class Status { rising, waiting, trembling, falling };
    // position.y is the pillar's foot and its top lies this far above, so a summit_ of 250 means
    // the foot stops at 1050.
    static constexpr double height = 800;

    void on_create() override {
        sprite = "s_apoc_stolb_back"_sprite;
        depth = depths::near_scenery + 1;
        // The foot starts less than a full height below the picture, so the pillars already show
        // when the room opens. Later rises start from wholly out of sight.
        rise_from(camera().bottom + 500 - rng().integer(200));
    }

    void rise_from(double y) {
        // Resets whatever the last fall changed, including the lean and the sideways jitter.
        status_ = Status::rising;
        position = {start.x, y};
        velocity = {0, -rng().pick({0.2, 0.3, 0.5})};
        summit_ = camera().top + 150 + rng().integer(200);
        side_ = rng().sign();
        angle = 0;
    }

    void stay(Status status, double seconds) {
        status_ = status;
        seconds_left_ = seconds;
        // Stops the rise; the fall later builds up its speed from this zero.
        velocity = {};
    }

    void on_update() override {
        switch (status_) {
            case Status::rising:
                if (position.y <= summit_ + height) stay(Status::waiting, rng().real(4, 10));
                break;
            case Status::waiting:
                if (count_down(seconds_left_)) stay(Status::trembling, 1);
                break;
            case Status::trembling:
                // Jitters around the resting place rather than the current position, so the
                // trembling cannot add up to a drift.
                position.x = start.x + rng().real(-2, 2);
                position.y = summit_ + height + rng().real(-2, 2);
                if (count_down(seconds_left_)) status_ = Status::falling;
                break;
            case Status::falling:
                // Speed and lean both grow little by little, up to 10 and to 7 towards the chosen
                // side.
                ramp(velocity.y, 10, 0.02);
                ramp(angle, 7 * side_, 0.01);
                // The top has sunk past the bottom edge, so the jump to a new start is not seen.
                if (position.y - height >= camera().bottom)
                    rise_from(camera().bottom + height + rng().integer(200));
                break;
        }
    }

    Status status_ = Status::rising;
    double summit_ = 0; // where its top comes to rest
    double seconds_left_ = 0;
    int side_ = 1; // to which it falls
};

} // namespace

void apoc_postaments::on_create() {
    sprite = "s_apoc_postaments"_sprite;
    depth = depths::desk;
}

void apoc_postaments::on_draw(Canvas& canvas) {
    constexpr int wars_own = 2;
    // The shake runs down a little with each draw; once it reaches 0 the offset is exactly 0.
    tremor_ = {ramp(warshake_, 0, 0.05) ? 0 : rng().real(-2, 2), 0};
    // Layer 2 alone takes the tremor, and apoc_war adds the same offset to himself; the other
    // three stay still.
    for (int layer = 0; layer < 4; ++layer)
        canvas.sprite(sprite, camera().centre() + (layer == wars_own ? tremor_ : Vec2{}), {.frame = layer});
}

void register_hub_scenery(Registry& registry) {
    registry.add<apoc_postaments, apoc_arka, apoc_cherepa2, apoc_cherepa3, apoc_lava, apoc_stolb_back>();
}

} // namespace ossuvel
