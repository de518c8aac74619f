/*
 * Draws and moves the surroundings of Fate's room: the sky, the clouds, the terrace with its
 * wheel, Fate with the smoke of her pipe, and the strips of gold. Fate creates her own smoke and
 * steers it on every update, telling it whether a puff is under way. The gold strips share one
 * class and differ only by their row in a table. Each strip throws up rays, which destroy
 * themselves after a fixed number of frames.
 */
#include "fate/room/scenery.h"

#include <algorithm>

#include "engine/registry.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

class opt_fateroom_back : public Instance {
public:
    static constexpr Kind id = "opt_fateroom_back"_kind;

private:
    void on_create() override { depth = depths::backdrop; }
    void on_draw(Canvas& canvas) override {
        fill_screen(canvas, {134, 174, 195}, 1);
        canvas.sprite("s_back_fateroom"_sprite, {120, 520});
    }
};

// Fate's terrace, and the wheel behind which the lower clouds disappear.
class fateroom_terrace : public Instance {
public:
    static constexpr Kind id = "fateroom_terrace"_kind;

private:
    void on_create() override { depth = depths::near_scenery; }
    void on_draw(Canvas& canvas) override {
        canvas.sprite("s_fateroom_wheel"_sprite, position + Vec2{0, -380},
                      {.frame = 5 * run_clock().seconds, .loop = true});
        canvas.sprite("s_fateroom_terrace"_sprite, position);
    }
};

class fateroom_cloud : public Instance {
public:
    static constexpr Kind id = "fateroom_cloud"_kind;

private:
    static constexpr double wheel_top = 700;
    static constexpr double cloud_width = 220;

    void on_create() override {
        sprite = "s_fateroom_cloud"_sprite;
        depth = depths::far_scenery;
        catch_wind();
    }

    void on_update() override {
        position.y = start.y + 5 * clock_sine(1000);
        // The high ones cross the whole sky, however wide, and the low ones go behind the wheel.
        const double end_x = start.y < wheel_top ? std::min(100.0, camera().left - cloud_width) : 800;
        if (position.x > end_x) return;
        // The cloud returns at the right edge of the view or at 1700, whichever is further right,
        // and with a new speed.
        position.x = std::max(1700.0, camera().right);
        catch_wind();
    }

    void catch_wind() { velocity.x = -rng().real(0.5, 1.5); }
};

// Hangs about her pipe, and clears while she draws on it.
class fateroom_fatesmoke : public Instance {
public:
    static constexpr Kind id = "fateroom_fatesmoke"_kind;

    // Needs one call per update. A puff ramps alpha to 0 and clears pulse_; afterwards alpha ramps
    // back to 0.8, and only then does pulse_ start to grow. From there on pulse_ > 0 keeps the
    // ramp from running, which would otherwise pull against the sine that swings alpha between 0.6
    // and 1.
    void drift(bool puffing) {
        constexpr double usual_alpha = 0.8;
        if (puffing) {
            pulse_ = 0;
            ramp(alpha, 0, 2 * dt());
        } else if (pulse_ > 0 || ramp(alpha, usual_alpha, dt())) {
            pulse_ += pi / 64;
            alpha = usual_alpha + 0.2 * std::sin(pulse_);
        }
    }

private:
    void on_create() override { animate("s_fateroom_fatesmoke"_sprite, 0.05); }

    double pulse_ = 0;
};

// She spins a thread, shuffles, or nods off for a while; now and then she takes a puff.
class fateroom_fate : public Instance {
public:
    static constexpr Kind id = "fateroom_fate"_kind;

private:
    static constexpr Sprite spinning = "s_fateroom_fate1"_sprite;
    static constexpr Sprite shuffling = "s_fateroom_fate2"_sprite;
    static constexpr Sprite nodding_off = "s_fateroom_fate4"_sprite;
    static constexpr Sprite waking = "s_fateroom_fate5"_sprite;
    static constexpr double pose_speed = 0.1;
    static constexpr int nap_frames = 300;
    static constexpr double last_puff_frame = 12.9;

    void on_create() override {
        take_pose(spinning);
        // These two lines must follow take_pose, which sets the usual speed and clears
        // may_change_. The first pose may therefore end as soon as its time is up, even before it
        // has been played through.
        frame_speed = 0.2;
        may_change_ = true;
        smoke_ = create<fateroom_fatesmoke>(position);
    }

    void take_pose(Sprite pose) {
        animate(pose, pose_speed);
        pose_seconds_ = rng().real(3, 5);
        may_change_ = false;
    }

    void on_update() override {
        if (count_down(pose_seconds_) && may_change_)
            take_pose(rng().pick({spinning, shuffling, nodding_off}));
        // The ramp starts only when the wait is over, then adds 0.1 per update, so a puff takes
        // about 129 updates. Between puffs puff_frame_ is 0, which is how the smoke learns that
        // she is not drawing on the pipe.
        if (count_down(next_puff_) && ramp(puff_frame_, last_puff_frame, 0.1)) {
            next_puff_ = rng().real(5, 10);
            puff_frame_ = 0;
        }
        smoke_->drift(puff_frame_ > 0);
    }

    // While she talks she stands in front of the grey.
    void on_late_update() override {
        depth = ossuvel::exists("fateroom_fatetalk1"_kind) ? depths::talk_grey_end - 100 : depths::prop;
        // The smoke has a depth of its own and would stay behind the grey if it did not follow
        // her.
        smoke_->depth = depth - 1;
    }

    void on_animation_end() override {
        // The nap holds the last frame until the timer wakes her. may_change_ stays false here, so
        // on_update cannot cut the nap short, and the check for a running timer keeps a repeated
        // call from starting it afresh.
        if (sprite == nodding_off) {
            frame = frame_count(sprite) - 1;
            frame_speed = 0;
            if (!timer_running(0)) start_timer(0, nap_frames);
        } else if (sprite == waking) {
            take_pose(rng().pick({spinning, shuffling}));
        } else if (sprite == spinning || pose_seconds_ == 0) {
            may_change_ = true;
        }
    }

    void on_timer(int) override { take_pose(waking); }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.sprite("s_fateroom_fate3"_sprite, position, {.frame = puff_frame_});
    }

    Handle<fateroom_fatesmoke> smoke_;
    double pose_seconds_ = 0;
    bool may_change_ = false; // the pose has been played through
    double next_puff_ = 5;
    double puff_frame_ = 0;
};

// A ray that swells out of the gold and dies away.
class fateroom_goldbeams : public Instance {
public:
    static constexpr Kind id = "fateroom_goldbeams"_kind;

private:
    static constexpr int lifetime = 64; // frames

    void on_create() override {
        sprite = "s_fateroom_goldbeams"_sprite;
        alpha = 0;
        angle = rng().integer(-5, 5);
        spin_ = 0.1 * rng().real(1, 1.5);
        spin_ *= rng().sign();
    }

    void on_update() override {
        angle += spin_;
        // Half a sine wave: alpha is 1 at age 32 and back to 0 at age 64, so the ray is invisible
        // when it is destroyed.
        alpha = std::sin(pi * ++age_ / lifetime);
        if (age_ == lifetime) destroy();
    }

    double spin_ = 0;
    int age_ = 0;
};

struct GoldStripRow {
    Kind kind;
    double depth;
    double height; // from the camera's bottom, downwards
    double flow;
    // Without a value, no light is drawn over the strip.
    std::optional<double> light_flow;
    double beam_height;
    // Without a value, no rays rise in front of the strip.
    std::optional<double> front_beam_height;
    Color shade;
};

constexpr GoldStripRow gold_strips[] = {
    {"fateroom_goldlava"_kind, -30, 0, 0.3, 0.3, 0, 150, colors::white},
    {"fateroom_goldlava2"_kind, -20, -60, 0.2, 0.3, -20, {}, {245, 215, 180}},
    {"fateroom_goldlava3"_kind, -10, -120, 0.1, {}, -60, {}, {225, 175, 140}},
};

class GoldStrip : public Instance {
public:
    explicit GoldStrip(const GoldStripRow& row) : row_(row) {}

private:
    void on_create() override {
        depth = row_.depth;
        head_start_ = rng().integer(100);
        next_beam_ = rng().real(4);
        next_front_beam_ = rng().real(4, 6);
    }

    void on_update() override {
        ++age_;
        shine(next_beam_, row_.beam_height, depth + 1);
        if (row_.front_beam_height) shine(next_front_beam_, *row_.front_beam_height, depth - 1);
    }

    // The counter belongs to the caller and is both run down and reset here, so the rays behind
    // and in front of a strip keep separate times.
    static void shine(double& seconds, double height, double beam_depth) {
        if (!count_down(seconds)) return;
        seconds = rng().real(2, 4);
        const double x = camera().left + rng().integer(50, whole(camera().width()) - 50);
        create<fateroom_goldbeams>({x, camera().bottom + height + rng().integer(25)}).depth = beam_depth;
    }

    void on_draw(Canvas& canvas) override {
        tile(canvas, "s_fateroom_goldlava"_sprite, row_.flow, 1);
        if (row_.light_flow)
            tile(canvas, "s_fateroom_goldlavalight"_sprite, *row_.light_flow, 0.8 + 0.3 * clock_sine(200));
    }

    void tile(Canvas& canvas, Sprite picture, double flow, double opacity) const {
        const double width = sprite_size(picture).x * art_scale;
        // A width of 0 would keep x from advancing, and the loop below would never end.
        if (width <= 0) return;
        const double y = camera().bottom + row_.height + 4 * std::sin(age_ * pi / 120);
        // The first copy starts up to one width left of the view, so no gap opens as the strip
        // flows. With width 200, head start 50, flow 0.3 and age 600, the offset 230 wraps to 30
        // and the first copy stands 170 left of the edge.
        for (double x = camera().left + wrapped(head_start_ + flow * age_, width) - width; x < camera().right;
             x += width)
            canvas.sprite(picture, {x, y}, {.tint = row_.shade, .alpha = opacity});
    }

    // Held by reference, so the row must outlive the strip.
    const GoldStripRow& row_;
    double head_start_ = 0;
    double age_ = 0; // frames
    double next_beam_ = 0;
    double next_front_beam_ = 0;
};

} // namespace

void register_fate_scenery(Registry& registry) {
    registry.add<opt_fateroom_back, fateroom_terrace, fateroom_cloud, fateroom_fate, fateroom_fatesmoke,
                 fateroom_goldbeams>();
    registry.add_rows<GoldStrip>(gold_strips);
}

} // namespace ossuvel
