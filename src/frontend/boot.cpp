// The first and the last thing that the player sees: the maker's logo, and the way out.

#include "engine/registry.h"
#include "frontend/screens.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen.h"

namespace ossuvel {
namespace {

// Leans into the picture from its lower left corner, and waves.
class logo_reaper : public Instance {
public:
    static constexpr Kind id = "logo_reaper"_kind;

private:
    static constexpr double dist_max = 500;
    static constexpr double speed = 20;
    static constexpr double bob_height = 15;

    void on_create() override {
        animate("s_logo_reaper"_sprite, 0.1);
        angle = -45;
        position = start = {camera().left - 200, camera().bottom + 300};
    }

    void on_update() override {
        if (dist_ == dist_max) dt_angle_ += pi / 24;
        ramp(dist_, dist_max, speed);
        position = start + polar(dist_ + bob_height * std::sin(dt_angle_), angle + 90);
    }

    double dist_ = 0;
    double dt_angle_ = 0; // the phase of the bob
};

// A line opens sideways, an umbrella and a raindrop fall on it, and the name fades in.
class logo_brellum : public Instance {
public:
    static constexpr Kind id = "logo_brellum"_kind;

private:
    enum Frame { line, first_piece, second_piece, name };

    static constexpr double full_scale = 2;

    void on_create() override {
        sprite = "s_logo_brellum"_sprite;
        visible = false;
        alpha = 0;
        start_timer(0, 30);
    }

    void on_timer(int) override {
        if (visible) return go_to_room("mainmenuroom"_room);
        visible = true;
        create<logo_reaper>();
        start_timer(0, 150);
    }

    void on_update() override {
        if (!visible) return;
        for (double* height : {&yy2_, &yy3_}) ramp(*height, 0, std::max(8.0, position.y / 20));
        ramp(line_scale_, full_scale, 8 * dt());
        ramp(alpha, 1, 2 * dt());
    }

    void on_draw(Canvas& canvas) override {
        constexpr Vec2 size{full_scale, full_scale};
        canvas.sprite(sprite, position, {.frame = line, .scale = {line_scale_, full_scale}});
        canvas.sprite(sprite, position - Vec2{0, yy2_}, {.frame = first_piece, .scale = size});
        canvas.sprite(sprite, position - Vec2{0, yy3_}, {.frame = second_piece, .scale = size});
        canvas.sprite(sprite, position, {.frame = name, .scale = size, .alpha = alpha});
    }

    // How far the two pieces have yet to fall.
    double yy2_ = 800;
    double yy3_ = 1000;
    double line_scale_ = 0;
};

// Gives the desktop a moment to leave full screen before the program ends.
class opt_gameexitroom : public Instance {
public:
    static constexpr Kind id = "opt_gameexitroom"_kind;

private:
    void on_create() override {
        scrScreenConfig();
        window().fullscreen = false;
        start_timer(0, 15);
    }

    void on_room_start() override { scrMusicPlay(MusicMode::duck); }
    void on_timer(int) override { window().quit_request = true; }
};

} // namespace

void register_boot(Registry& registry) {
    registry.add<logo_brellum, logo_reaper, opt_gameexitroom>();
    registry.add_room("gameexitroom"_room, {{opt_gameexitroom::id, {}}});
}

} // namespace ossuvel
