/*
 * Runs three cats that the player can press into step, a fourth that moves in jerks, and a light
 * that sways over them. A dancer loops its dance until a press swaps in the idle animation, and
 * the end of that animation starts the dance again, so the moment of the press decides its phase.
 * Being in step is not stored anywhere: cats_dance_in_step compares the frames that the cats show
 * when it is called.
 */
#include "fate/room/cats.h"

#include <set>

#include "engine/registry.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

struct Dancer {
    Sprite dance;
    Sprite idle;
    int first_step;
    Pad button;
};

constexpr Dancer dancers[] = {
    {"s_fateroom_cat1_dance"_sprite, "s_fateroom_cat1_idle"_sprite, 0, Pad::x},
    {"s_fateroom_cat2_dance"_sprite, "s_fateroom_cat2_idle"_sprite, 4, Pad::y},
    {"s_fateroom_cat3_dance"_sprite, "s_fateroom_cat3_idle"_sprite, 8, Pad::b},
};

constexpr double dance_speed = 0.1;

// A press interrupts its dance, which then starts over: that is how the three are brought into step.
class fateroom_cat : public Instance {
public:
    static constexpr Kind id = "fateroom_cat"_kind;

    bool dancing() const { return sprite == dancer_.dance; }

private:
    void on_create() override {
        // The count includes the cat being created, so the first takes row 0, the second row 1 and
        // the third row 2. A fourth would wrap round to row 0.
        dancer_ = dancers[(count<fateroom_cat>() - 1) % std::size(dancers)];
        animate(dancer_.dance, dance_speed);
        frame = dancer_.first_step + rng().integer(2);
    }

    bool listening() const { return dancing() && !frame_clock().paused(); }

    void on_press() override {
        if (!listening()) return;
        meow();
        stop_dancing();
    }

    // Those before the one that is meant join in the meowing.
    void on_update() override {
        if (!listening() ||
            std::ranges::none_of(dancers, [](const Dancer& any) { return pressed(any.button); }))
            return;
        meow();
        if (!pressed(dancer_.button)) return;
        // Taking all three buttons hides the press from cats that update later, so one press stops
        // one cat. With Pad::y down, the cat on x meows and returns, the cat on y meows and stops,
        // and the cat on b hears nothing.
        for (const Dancer& any : dancers) take(any.button);
        stop_dancing();
    }

    void on_animation_end() override {
        if (!dancing()) animate(dancer_.dance, dance_speed);
    }

    void stop_dancing() { animate(dancer_.idle, 0.2); }

    static void meow() {
        const Sound call =
            rng().pick({"sound_fate_cat1"_sound, "sound_fate_cat2"_sound, "sound_fate_cat3"_sound});
        scrSoundPlay(call, rng().real(0.95, 1.05));
    }

    Dancer dancer_{};
};

// The fourth cat makes the music, in jerks, and tries a hat on when it is pressed.
class fateroom_catmuse : public Instance {
public:
    static constexpr Kind id = "fateroom_catmuse"_kind;

private:
    static constexpr Sprite playing = "s_fateroom_cat4"_sprite;
    static constexpr double beat = 1.0 / 3; // seconds

    void on_create() override { sprite = playing; }

    void on_update() override {
        // The sprite is tested first, so the beat stands still while the hat is on.
        if (sprite != playing || !count_down(next_beat_)) return;
        next_beat_ = beat;
        frame += rng().integer(1, 2);
    }

    void on_press() override {
        if (sprite == playing) animate("s_fateroom_cat4_hat"_sprite, 0.1);
    }

    void on_animation_end() override {
        // Speed 0 leaves the frames to on_update, which moves them by hand.
        if (sprite != playing) animate(playing, 0);
    }

    double next_beat_ = beat;
};

// The light on the dancers.
class fateroom_catbeams : public Instance {
public:
    static constexpr Kind id = "fateroom_catbeams"_kind;

private:
    void on_create() override {
        sprite = "s_fateroom_catbeams"_sprite;
        depth = depths::prop + 1;
    }
    void on_update() override { position.x = start.x + 10 * clock_sine(1200); }
};

} // namespace

bool cats_dance_in_step() {
    std::set<int> steps;
    for (const fateroom_cat& cat : each<fateroom_cat>()) {
        if (!cat.dancing()) return false;
        // Whole numbers are compared, so cats at 3.2 and 3.4 count as in step.
        steps.insert(whole(cat.frame));
    }
    // Without the count, a single cat would be in step with itself.
    return count<fateroom_cat>() == std::ssize(dancers) && steps.size() == 1;
}

void register_fate_cats(Registry& registry) {
    registry.add<fateroom_cat, fateroom_catmuse, fateroom_catbeams>();
}

} // namespace ossuvel
