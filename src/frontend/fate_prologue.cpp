// The fate mode's prologue: the Reaper dozes off on his sofa, meets Fate in a dream, and wakes on the floor.

#include "engine/registry.h"
#include "frontend/screens.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "stage/layout.h"
#include "stage/scenery/lava.h"
#include "state/desk_theme.h"

namespace ossuvel {
namespace {

// Plays two rooms in a row. In the first, a controller counts down the seconds, tells Fate when to
// appear, steps the Reaper through his poses and at last throws him off the sofa. The falling
// Reaper himself ends that room once he nears the bottom of the view, and the second room waits on
// a timer of its own before it leads on to the Reaper's room. What stands on the plate shares one
// bobbing motion, worked out from each object's starting place.
constexpr Sound whoosh = "sound_send"_sound;
constexpr Vec2 backdrop_corner{120, 520};
constexpr Vec2 plate{980, 1240}; // low enough to leave the face of Fate free

// Everything on the plate floats with it.
class Floating : public Instance {
protected:
    // Set from the starting height and not added up, so the bob can't drift. A class that
    // overrides this has to call it, or its object stops moving with the plate.
    void on_update() override { position.y = start.y + 10 * clock_sine(1000); }
};

class prolog2_plato : public Floating {
public:
    static constexpr Kind id = "prolog2_plato"_kind;

private:
    void on_create() override {
        sprite = "s_main_plate"_sprite;
        frame = number_of(DeskTheme::cosmicspace);
        depth = depths::plate;
    }

    void on_draw(Canvas& canvas) override {
        // The lava goes first, so that the plate is painted over it.
        for (LavaStrip& strip : lava_) strip.flow_and_draw(canvas, "s_main_lava"_sprite);
        draw_self(canvas);
    }

    std::array<LavaStrip, 2> lava_ = far_lava_strips;
};

class prolog2_platefire : public Floating {
public:
    static constexpr Kind id = "prolog2_platefire"_kind;

private:
    void on_create() override {
        animate("s_main_platefire_cosmospace"_sprite, 0.1);
        depth = office_depth::plate_fire;
    }
};

// Lands with a thud and shakes; then its springs give out.
class prolog2_divan : public Floating {
public:
    static constexpr Kind id = "prolog2_divan"_kind;

private:
    void on_create() override {
        sprite = "s_prolog2_divan"_sprite;
        depth = depths::reaper;
        scrSoundPlay("sound_thud"_sound);
    }

    void on_update() override {
        Floating::on_update();
        // The countdown stays true once it has run out, so the swap of frame 0 for 1 is what keeps
        // the sound to a single play.
        if (count_down(dt_timer0_) && std::exchange(frame, 1) == 0) scrSoundPlay(whoosh);
        dt_angle0_ += pi / 4;
        // The size shrinks by 0.05 a frame, so the shake is over after 80 frames, with the sofa
        // exactly at its starting x. The phase makes a full turn every 8 frames.
        ramp(dt_angleval_, 0, 0.05);
        position.x = start.x + dt_angleval_ * std::sin(dt_angle0_);
    }

    double dt_timer0_ = 0.5;
    double dt_angle0_ = 0;   // the shake's phase
    double dt_angleval_ = 4; // and its size
};

class prolog2_fate : public Instance {
public:
    static constexpr Kind id = "prolog2_fate"_kind;

    bool awake = false;

private:
    static constexpr std::array chimes{"sound_fate_chime1"_sound, "sound_fate_chime2"_sound,
                                       "sound_fate_chime3"_sound};

    void on_create() override {
        sprite = "s_prolog2_fate"_sprite;
        set_scale(16);
        alpha = 0;
        depth = depths::far_scenery;
    }

    void on_update() override {
        if (!awake) return;
        ++frames_awake_;
        // The count is already 1 on the first waking frame, so the three chimes start on frames 3,
        // 5 and 7, once each.
        for (std::size_t chime = 0; chime < chimes.size(); ++chime)
            if (frames_awake_ == 3 + 2 * chime) scrSoundPlay(chimes[chime]);
        ramp(alpha, 0.5, 0.25 * dt());
        position.y = start.y + 20 * std::sin(frames_awake_ * pi / 128);
    }

    std::size_t frames_awake_ = 0;
};

class prolog2_reaper : public Floating {
public:
    static constexpr Kind id = "prolog2_reaper"_kind;

    // Setting gravity also switches on_update from floating to falling. The push is upwards at
    // first: 3 against a pull of 0.5 lasts about six frames before he drops.
    void throw_off() {
        scrSoundPlay("sound_fall"_sound);
        velocity = {4, -3};
        gravity = 0.5;
    }

private:
    void on_create() override { animate("s_prolog2_reaper"_sprite, 0.05); }

    void on_update() override {
        // The bob has to stop here, since it would overwrite the height that the fall gives him.
        if (gravity == 0) return Floating::on_update();
        angle -= 0.5;
        if (position.y >= camera().bottom - 150) go_to_room("prologueroom3"_room);
    }
};

// A scene that fades in from black before a still backdrop.
class DreamScene : public Instance {
protected:
    explicit DreamScene(Sprite backdrop) { sprite = backdrop; }

private:
    // Scenes built on this leave on_create alone, since overriding it would lose the depth, the
    // screen setup and the fade.
    void on_create() override {
        depth = depths::backdrop;
        scrScreenConfig();
        create<effect_screenblack>();
    }
};

class opt_prologue2 : public DreamScene {
public:
    static constexpr Kind id = "opt_prologue2"_kind;

    opt_prologue2() : DreamScene("s_prolog2_background"_sprite) {}

private:
    struct Pose {
        Sprite sprite;
        double speed;
    };

    // Taken in order, one to a step. The last repeats the first picture at speed 0, which holds it
    // still just before the fall.
    static constexpr std::array<Pose, 3> poses{{
        {"s_prolog2_reaper3"_sprite, 0.05},
        {"s_prolog2_reaper2"_sprite, 0.05},
        {"s_prolog2_reaper3"_sprite, 0},
    }};

    void on_room_start() override { scrMusicPlay(MusicMode::home); }

    void on_update() override {
        const bool due = count_down(dt_timer0_);
        // The timer starts at 4, so Fate wakes a second before the first pose. Later rounds pass 1
        // again, but setting the flag twice changes nothing.
        if (reached(1, dt_timer0_)) first<prolog2_fate>()->awake = true;
        // Steps 0 to 2 are poses and step 3 is the fall. After that step_ is 4, and nothing more
        // happens while he drops.
        if (!due || step_ > poses.size()) return;
        prolog2_reaper& reaper = *first<prolog2_reaper>();
        if (step_ < poses.size()) {
            scrSoundPlay(whoosh);
            reaper.animate(poses[step_].sprite, poses[step_].speed);
        } else {
            reaper.throw_off();
        }
        ++step_;
        dt_timer0_ = 2;
    }

    double dt_timer0_ = 4;
    std::size_t step_ = 0;
};

class opt_prologue3 : public DreamScene {
public:
    static constexpr Kind id = "opt_prologue3"_kind;

    opt_prologue3() : DreamScene("s_prolog3_background"_sprite) {}

private:
    void on_update() override {
        if (!count_down(dt_timer0_)) return;
        scrSoundPlay(whoosh);
        go_to_room("reaper_room1"_room);
    }

    double dt_timer0_ = 3;
};

} // namespace

void register_second_prologue(Registry& registry) {
    registry.add<opt_prologue2, opt_prologue3, prolog2_fate, prolog2_reaper>();
    registry.add<prolog2_plato, prolog2_platefire, prolog2_divan>();
    // The controller looks up Fate and the Reaper by type and uses them at once, so both must be
    // in this room. Sofa and Reaper are placed relative to the plate and move along if it is
    // shifted.
    registry.add_room("prologueroom2"_room, {
                                                {opt_prologue2::id, backdrop_corner},
                                                {prolog2_fate::id, {1000, 790}},
                                                {prolog2_plato::id, plate},
                                                {prolog2_platefire::id, plate},
                                                {prolog2_divan::id, plate + Vec2{-20, 18}},
                                                {prolog2_reaper::id, plate + Vec2{190, -134}},
                                            });
    registry.add_room("prologueroom3"_room, {{opt_prologue3::id, backdrop_corner}});
}

} // namespace ossuvel
