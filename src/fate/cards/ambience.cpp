// Card objects that are mostly there to be seen: washes of colour, plankton, snails, a scanner, gold.

#include "clients/desk_occupant.h"
#include "clients/spy_agents.h"
#include "engine/audio.h"
#include "fate/cards/prelude.h"
#include "shell/leftovers.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

// Tints the office and its people, but not what they say.
class OfficeWash : public ScreenWash {
protected:
    OfficeWash(Color color, double opacity) : ScreenWash(color, opacity) { depth = depths::fog - 20; }
};

struct fatecard_302_trigger : OfficeWash {
    static constexpr Kind id = "fatecard_302_trigger"_kind;
    fatecard_302_trigger() : OfficeWash({64, 0, 64}, 0.5) {}
};

struct fatecard_308_trigger0 : OfficeWash {
    static constexpr Kind id = "fatecard_308_trigger0"_kind;
    fatecard_308_trigger0() : OfficeWash({128, 255, 255}, 0.2) {}
};

// Flakes that sink through the drowned office. A current pushes them one way, then the other.
class fatecard_308_trigger1 : public Instance {
public:
    static constexpr Kind id = "fatecard_308_trigger1"_kind;

private:
    static constexpr double gust_period = 5;
    static constexpr double gust_strength = 3;

    struct Flake {
        Vec2 at;
        double lowest = 0;
        double sway = 0;
        double alpha = 0;
        int frame = 0;
    };

    static void launch(Flake& flake, int last_frame) {
        const Rect& view = camera();
        flake.at = {view.left - 100 + rng().real(view.width() + 200),
                    view.top - 50 - rng().real(view.height())};
        flake.sway = 3 * rng().real(3, 6);
        flake.alpha = 0.5;
        flake.frame = rng().integer(last_frame);
    }

    void on_create() override {
        depth = depths::fog - 10;
        for (Flake& flake : flakes_) {
            launch(flake, 3);
            flake.lowest = camera().bottom - rng().integer(100, 200);
        }
    }

    void on_update() override {
        const double push = blow();
        for (Flake& flake : flakes_) {
            flake.at += {push, rng().real(0.2, 2.2)};
            if (flake.at.y >= flake.lowest && count_down(flake.alpha)) launch(flake, 1);
        }
    }

    void on_draw(Canvas& canvas) override {
        if (first("o_shader_bw_start"_kind)) return;
        for (const Flake& flake : flakes_) {
            canvas.sprite("s_fatecard_308_flake"_sprite, flake.at + Vec2{flake.sway * clock_sine(1000), 0},
                          {.frame = flake.frame, .alpha = flake.alpha});
        }
    }

    // How far the current carries a flake in this frame.
    double blow() {
        if (!count_down(calm_)) return 0;
        const double push = gust_ * gust_side_;
        if (ramp(gust_, 0, 5 * dt())) {
            calm_ = gust_period;
            gust_ = gust_strength;
            gust_side_ = -gust_side_;
        }
        return push;
    }

    std::array<Flake, 101> flakes_;
    double calm_ = gust_period;
    double gust_ = gust_strength;
    int gust_side_ = -1;
};

// A snail on the edge of the floor, that stretches now and then.
class fatecard_601_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_601_item1"_kind;

private:
    // Far behind the desk and its counter, on the floor just in front of the plate.
    static constexpr double snail_depth = depths::plate - 3;

    void on_create() override {
        sprite = "s_fatecard_601_item1"_sprite;
        depth = snail_depth + rng().integer(2);
        wait_ = rng().real(2, 7);
        phase_ = rng().real(2 * pi);
    }

    void on_update() override {
        if (ramp(waited_, wait_, dt())) frame_speed = 0.2;
        position.y = start.y + 3 * clock_sine(600, phase_);
    }

    void on_animation_end() override {
        animate(sprite, 0);
        waited_ = 0;
    }

    double wait_ = 0;
    double waited_ = 0;
    double phase_ = 0;
};

// Lines seven of them up along the floor.
class fatecard_601_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_601_trigger"_kind;

private:
    void on_create() override {
        for (int place = 1; place <= 7; ++place)
            create<fatecard_601_item1>(Vec2(790 + 50 * place - rng().integer(30), 1118));
    }
};

// A flying radar dish that gives a spy agent away after two seconds at the desk.
class fatecard_222_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_222_item1"_kind;

private:
    static constexpr Sound alarm_sound = "sound_fatecard222_scan"_sound;
    static constexpr double scan_seconds = 2;

    void on_create() override {
        animate("s_fatecard_222_item1"_sprite, 0.2);
        depth = depths::client - 5;
    }

    void on_update() override {
        position = start + Vec2{40 * clock_cosine(1000), 20 * clock_sine(500)};
        const DeskOccupant* suspect = desk_occupant();
        if (suspect != suspect_.get() || !suspect) start_over();
        if (ramp(scanned_, scan_seconds, dt()) && suspect && agent_slot(*suspect)) alarm_ = true;
        if (alarm_ && !audio().is_playing(alarm_sound)) scrSoundPlay(alarm_sound, rng().real(1.3, 1.5));
    }

    void start_over() {
        suspect_ = stage_state().target;
        scanned_ = 0;
        alarm_ = false;
    }

    void on_draw(Canvas& canvas) override {
        if (alarm_) {
            canvas.triangle(position, {810 + 5 * clock_sine(500), 990 + 100 * clock_sine(400)},
                            {920 + 5 * clock_sine(400), 990 - 100 * clock_sine(300)}, colors::red,
                            0.2 + 0.1 * clock_sine(100));
        }
        draw_self(canvas);
    }

    Handle<DeskOccupant> suspect_;
    double scanned_ = 0;
    bool alarm_ = false;
};

// Knocked out of a golden cage, and paid at once.
class item_skull_gold : public FallingPiece {
public:
    static constexpr Kind id = "item_skull_gold"_kind;

private:
    void on_create() override {
        sprite = "s_item_skull_gold"_sprite;
        alpha = 0;
        const int side = rng().sign();
        velocity = {side * rng().real(1, 3), -12};
        spin = -5 * side;
        onstage().onstage_b2skulls += fate_cards().golden_cages.skulls_per_hit;
    }

    void on_update() override {
        ramp(alpha, 1, 2 * dt());
        FallingPiece::on_update();
    }
};

} // namespace

void register_ambience(Registry& registry) {
    registry.add<fatecard_302_trigger, fatecard_308_trigger0, fatecard_308_trigger1>();
    registry.add<fatecard_601_trigger, fatecard_601_item1, fatecard_222_item1, item_skull_gold>();
}

} // namespace ossuvel
