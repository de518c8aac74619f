// The cavern's rock and weather.

#include "engine/registry.h"
#include "shell/backdrop.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "stage/scenery/register.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// The ledges that the lava falls from.
class back_cliffs : public Instance {
public:
    static constexpr Kind id = "back_cliffs"_kind;

private:
    void on_create() override {
        sprite = "s_back_cliffs"_sprite;
        frame = winter_look() ? 1 : 0;
        depth = office_depth::cliffs;
    }
};

// Speed is the drift per update, and length the distance after which the scroll starts over.
struct FogStyle {
    Kind kind;
    Sprite sprite;
    double speed;
    double length;
    double depth;
};

// The near fog takes 2140 updates for a round, the far one 2432 / 0.5 = 4864, so the far one seems
// to lie deeper.
constexpr std::array<FogStyle, 2> fog_styles{{
    {"back2_fog"_kind, "s_back2_fog"_sprite, 1, 2140, office_depth::near_fog},
    {"back3_fog"_kind, "s_back3_fog"_sprite, 0.5, 2432, office_depth::far_fog},
}};

class GroundFog : public Instance {
public:
    explicit GroundFog(const FogStyle& style) : style_(style) { depth = style.depth; }

private:
    void on_update() override { scroll_ = wrapped(scroll_ + style_.speed, style_.length); }

    void on_draw(Canvas& canvas) override {
        // Two copies one length apart leave no gap as they drift: at a scroll of 500 the near fog
        // is drawn at 500 and at 500 - 2140 = -1640.
        for (double back : {0.0, style_.length})
            canvas.sprite(style_.sprite, {position.x + scroll_ - back, camera().bottom + 50});
    }

    // A reference into fog_styles, which lives as long as the program; a style built on the spot
    // would leave it dangling.
    const FogStyle& style_;
    double scroll_ = 0;
};

// Sinners rain from the sky on the day of the apocalypse, and in hell every day.
class back_falling_man : public Instance {
public:
    static constexpr Kind id = "back_falling_man"_kind;

private:
    struct Sinner {
        Vec2 at;
        double speed = 0;
        double bottom = 0;
        int frame = 0;
        double phase = 0;
    };

    static Sinner new_sinner() {
        const Rect& view = camera();
        // Sinners start at different heights above the view, so they do not come in one row.
        return {.at = {view.left + rng().integer(50, whole(view.width()) - 50),
                       view.top - rng().integer(50, 650)},
                .speed = rng().real(6, 10),
                .bottom = view.bottom + rng().integer(100, 300),
                .frame = rng().integer(2),
                .phase = rng().real(360)};
    }

    void on_create() override {
        if (current_stage() != last_calendar_stage && current_room() != "hellstageroom"_room)
            return destroy();
        depth = office_depth::falling_sinners;
        std::ranges::generate(sinners_, new_sinner);
    }

    void on_update() override {
        for (Sinner& sinner : sinners_) {
            // The ramp reports when the sinner has reached its bottom; its slot then gets a new
            // one above the view, which keeps the number at four.
            if (ramp(sinner.at.y, sinner.bottom, sinner.speed)) sinner = new_sinner();
        }
    }

    void on_draw(Canvas& canvas) override {
        for (const Sinner& sinner : sinners_) {
            // Each sinner's own phase keeps the four from swinging in step.
            const double flail = 20 * clock_sine(400, sinner.phase);
            canvas.sprite("s_back_falling_man"_sprite, sinner.at, {.frame = sinner.frame, .angle = flail});
        }
    }

    std::array<Sinner, 4> sinners_;
};

} // namespace

void register_cavern(Registry& registry) {
    registry.add<back_cliffs, back_falling_man>();
    // Makes a kind of each row, so another fog needs only another row and the array's size raised.
    registry.add_rows<GroundFog>(fog_styles);
}

} // namespace ossuvel
