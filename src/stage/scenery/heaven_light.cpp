// The light that falls in from heaven. It dims with the heaven elevator's health, and Death puts it out.

#include <span>

#include "engine/registry.h"
#include "shell/grey_brackets.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "stage/layout.h"
#include "stage/scenery/register.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Color bright_blue{26, 219, 242};
constexpr Color soft_blue{47, 173, 189};

// Only the draw methods ask this, so motes and rays keep moving while the briefing hides them and
// are in mid-course when it closes.
bool death_is_in() {
    return is_open(GreyBracket::briefing);
}

class back_fly_dots1 : public Instance {
public:
    static constexpr Kind id = "back_fly_dots1"_kind;

private:
    struct Dot {
        Vec2 at;
        double life = 0;
        int frame = 0;
    };

    static Vec2 entry_point() {
        return {camera().right + rng().integer(-100, 100),
                camera().top - 100 + rng().integer(whole(camera().height()))};
    }

    void on_create() override {
        depth = office_depth::heaven_light;
        for (Dot& dot : dots_) dot = {entry_point(), rng().real(2)};
    }

    void on_update() override {
        for (Dot& dot : dots_) {
            // A new step is drawn on each update, which makes a mote flutter while it drifts left
            // and down.
            dot.at += Vec2{-rng().real(0.2, 1.2), rng().real(0.2, 2.2)};
            if (count_down(dot.life)) dot = {entry_point(), rng().real(3, 6), rng().integer(1)};
        }
    }

    void on_draw(Canvas& canvas) override {
        if (death_is_in()) return;
        // Health 3 asks for 40 + 20 * 3 = 100 motes, the whole array. first() must not be given
        // more than the span holds, so a greater health would need a longer dots_.
        for (const Dot& dot : std::span(dots_).first(40 + 20 * stage_state().heavenhealth())) {
            // Life doubles as opacity, so a mote fades as its last moments run down.
            canvas.sprite("s_back_fly_dots1"_sprite, dot.at,
                          {.frame = dot.frame, .scale = {1, 1}, .tint = bright_blue, .alpha = dot.life});
        }
    }

    std::array<Dot, 100> dots_;
};

struct RayStyle {
    Kind kind;
    int count;
    int spread; // from the right edge of the view
    double least_growth, most_growth;
    int least_width, most_width;
    Color color;
    double opacity;
};

constexpr std::array<RayStyle, 2> ray_styles{{
    {"back_heaven_beam1"_kind, 3, 200, 60, 60, 8, 12, bright_blue, 0.3},
    {"back_heaven_beam2"_kind, 11, 600, 10, 20, 4, 10, soft_blue, 0.16},
}};

// After a delay each ray shoots down, swells, holds, and thins away.
class LightRays : public Instance {
public:
    explicit LightRays(const RayStyle& style) : style_(style), rays_(style.count) {}

private:
    struct Ray {
        Vec2 tip;
        double growth = 0;
        double width = 0;
        double full_width = 0;
        double delay = 0;
        double hold = 0;
    };

    // The full width is drawn as a half and doubled, so it is even: for 8 to 12 the halves run
    // from 4 to 6. The varied delays keep the rays from falling together.
    Ray new_ray() const {
        return {.tip = {camera().right - rng().integer(style_.spread), camera().top - 100},
                .growth = rng().real(style_.least_growth, style_.most_growth),
                .width = rng().pick({1.0, 2.0}),
                .full_width = 2.0 * rng().integer(style_.least_width / 2, style_.most_width / 2),
                .delay = rng().real(4, 14),
                .hold = rng().real(2, 4)};
    }

    void on_create() override {
        depth = office_depth::heaven_light;
        for (Ray& ray : rays_) ray = new_ray();
    }

    void on_update() override {
        for (Ray& ray : rays_) {
            // The order makes the phases: the tip waits for the delay, and hold is not counted
            // until the tip has reached the room's bottom. Both calls run again on each later
            // update, so they must go on answering true once finished.
            if (!count_down(ray.delay) || !ramp(ray.tip.y, room_area.bottom, ray.growth)) continue;
            if (!count_down(ray.hold)) {
                // Swells by a fifth of the full width on each update: from 1 to 8 it goes 2.6,
                // 4.2, 5.8, 7.4, 8.
                ramp(ray.width, ray.full_width, ray.full_width / 5);
            } else if (ramp(ray.width, 0, 30 * dt())) {
                ray = new_ray();
            }
        }
    }

    void on_draw(Canvas& canvas) override {
        if (death_is_in()) return;
        for (const Ray& ray : rays_)
            canvas.line({ray.tip.x, 0}, ray.tip, ray.width, style_.color, style_.opacity);
    }

    // Held by reference, so the style must outlive this object.
    const RayStyle& style_;
    std::vector<Ray> rays_;
};

// A broad wedge of light that reaches to the heaven elevator.
class back_heaven_superbeam : public Instance {
public:
    static constexpr Kind id = "back_heaven_superbeam"_kind;

private:
    void on_create() override {
        depth = office_depth::heaven_light;
        alpha = 0;
    }

    void on_draw(Canvas& canvas) override {
        if (death_is_in()) return;
        const double pulse = clock_sine(1000);
        if (const int health = stage_state().heavenhealth(); health > 0) {
            // Health 3 gives 0.04 + 0.06 = 0.1, which the pulse swings between 0.05 and 0.15. The
            // value stays in alpha, and the other branch fades it out from there once the health
            // is gone.
            alpha = (0.04 + 0.02 * health) * (1 + pulse / 2);
        } else {
            ramp(alpha, 0, 0.01);
        }
        const Rect view = camera().grown(50);
        // Each elevator that exists gets its own wedge: a vertical edge just outside the view's
        // right side, and a tip 150 left of the elevator that sways by 10 either way.
        for (Kind kind : {"elevator_heaven"_kind, "gameselect_heaven_elev"_kind}) {
            const Instance* elevator = first(kind);
            if (!elevator) continue;
            canvas.triangle({view.right, camera().top - 2000}, {view.right, view.bottom},
                            {elevator->position.x - 150 + 10 * pulse, view.bottom}, colors::white, alpha);
        }
    }
};

} // namespace

void register_heaven_light(Registry& registry) {
    registry.add<back_fly_dots1, back_heaven_superbeam>();
    registry.add_rows<LightRays>(ray_styles);
}

} // namespace ossuvel
