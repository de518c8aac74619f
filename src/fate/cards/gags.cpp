// Passers-by that liven up a fate day ("fn": funny). They take no input and change nothing.

#include "fate/cards/prelude.h"
#include "shell/leftovers.h"

namespace ossuvel {
namespace {

// Rolls for a passer-by and sends it through the room. Creating an fn_lottery calls
// scrFunnyThings, which draws a row from the gags table and creates that kind. From then on the
// gag runs itself: on_create places it or sets it on a path, on_update moves it, and it goes once
// it is out of the way. The pigeon and the mother dragon create further objects on a timer. Those,
// like fn_lucifer, are not in the table, so the lottery cannot draw them.
constexpr double room_width = 2000;
constexpr double gag_chance = 25;

const std::array butterfly_paths{
    Path({{420, 760}, {620, 620}, {800, 720}, {940, 600}, {1160, 700}, {1300, 590}, {1560, 680}}, {}),
    Path({{1580, 900}, {1380, 700}, {1160, 780}, {1220, 620}, {980, 640}, {760, 760}, {460, 620}}, {}),
    Path({{500, 1280}, {760, 1180}, {700, 1000}, {900, 700}, {1120, 760}, {1000, 820}, {1100, 580}}, {})};
// A swing on a rope from far above the desk.
const Path path_fn_indiana({{100, 420}, {400, 700}, {1000, 860}, {1600, 700}, {1900, 420}}, {});

// "Babochka": butterfly.
class fn_babochka : public Instance {
public:
    static constexpr Kind id = "fn_babochka"_kind;

private:
    void on_create() override {
        animate("s_fn_babochka"_sprite, 0.2);
        alpha = 0;
        // The index is taken from the array's size, so a path added above joins the draw without a
        // change here.
        follow(butterfly_paths.at(rng().integer(std::ssize(butterfly_paths) - 1)), 3);
    }

    void on_update() override {
        const bool leaving = path.position >= 0.95;
        // The ramp also reports success when the fade-in is complete, hence the second test of
        // leaving.
        if (ramp(alpha, leaving ? 0 : 1, 2 * dt()) && leaving) destroy();
    }
};

// A ghost soldier who marches up, sees the queue, and bolts.
class fn_ghostsarmy : public Instance {
public:
    static constexpr Kind id = "fn_ghostsarmy"_kind;

private:
    static constexpr double marching_speed = 2;

    void on_create() override {
        sprite = "s_fn_ghostsarmy"_sprite;
        velocity.x = marching_speed;
        // A random phase keeps the soldiers of one troop from bobbing in step.
        phase_ = rng().real(2 * pi);
    }

    void on_update() override {
        phase_ += pi / 48;
        position.y = start.y + 8 * std::sin(phase_);
        alpha = 0.85 + 0.15 * clock_sine(300);
        // Has to follow the alpha line above, because bolt() overrides the flicker with full
        // opacity.
        if (position.x >= 730) bolt();
        if (position.x >= room_width) destroy();
    }

    void bolt() {
        // True on the first call alone: the speed jumps to 10 here and then climbs towards 40, so
        // it never equals marching_speed again. The stretch to 5 eases back to art_scale
        // meanwhile.
        if (velocity.x == marching_speed) {
            velocity.x = 10;
            scale.x = 5;
            angle = -2;
        }
        alpha = 1;
        ramp(velocity.x, 40, 0.5);
        ramp(scale.x, art_scale, 0.05);
        scale.y = scale.x;
    }

    double phase_ = 0;
};

// Falls from wherever the pigeon was when its timer ran out, fading in over half a second.
class fn_pigeon_shit : public Instance {
public:
    static constexpr Kind id = "fn_pigeon_shit"_kind;

private:
    void on_create() override {
        sprite = "s_fn_pigeon_shit"_sprite;
        set_scale(2);
        alpha = 0;
        velocity.y = 3;
        gravity = 0.1;
    }

    void on_update() override {
        ramp(alpha, 1, 2 * dt());
        sink_out_of_view(*this, {.behind_lava = -200});
    }
};

// Flies in from the right on a wavy, climbing line and lets something drop every 45 frames.
class fn_pigeon : public Instance {
public:
    static constexpr Kind id = "fn_pigeon"_kind;

private:
    static constexpr int digestion_frames = 45;

    void on_create() override {
        animate("s_fn_pigeon"_sprite, 0.2);
        set_scale(2);
        // start is set too, since on_update works out the height from it.
        position = start = {camera().right + 300, camera().centre().y + rng().integer(-200, 200)};
        velocity.x = -4;
        start_timer(0, digestion_frames);
    }

    void on_timer(int) override {
        create<fn_pigeon_shit>(position);
        // The drop comes before this test, so one last drop can fall beyond the left edge of the
        // view before the timer is left to lapse.
        if (position.x >= camera().left) start_timer(0, digestion_frames);
    }

    void on_update() override {
        // Moves the middle of the wave up. A change to position.y would be lost, as the next line
        // overwrites it.
        start.y -= 1;
        position.y = start.y + 40 * clock_sine(200);
        if (position.x <= 0) destroy();
    }
};

// An explorer who swings through on a vine.
class fn_indiana : public Instance {
public:
    static constexpr Kind id = "fn_indiana"_kind;

private:
    void on_create() override {
        sprite = "s_fn_indiana"_sprite;
        follow(path_fn_indiana, 15);
    }

    void on_update() override {
        // The cap leaves room for the second point. At 0.995 the angle is taken from 0.99 to 1,
        // and the look-ahead never runs past the path's end.
        const double here = std::min(path.position, 0.99);
        angle = direction(path_fn_indiana.at(here), path_fn_indiana.at(here + 0.01));
    }

    void on_path_end() override { destroy(); }
};

// Shoots up out of the lava and through the roof.
class Dragon : public Instance {
    // Relies on the subclass for an upward velocity. A subclass with its own on_update must call
    // this one, or it is never destroyed.
    void on_update() override {
        if (position.y <= -1000) destroy();
    }
};

// One of the brood. It gets its place from the mother and is never faster than her 30.
class fn_dragon2 : public Dragon {
public:
    static constexpr Kind id = "fn_dragon2"_kind;

private:
    void on_create() override {
        sprite = "s_fn_dragon2"_sprite;
        set_scale(rng().real(2, 3));
        velocity.y = -rng().real(25, 30);
    }
};

// The mother, with her brood behind her.
class fn_dragon : public Dragon {
public:
    static constexpr Kind id = "fn_dragon"_kind;

private:
    void on_create() override {
        sprite = "s_fn_dragon"_sprite;
        position = {camera().centre().x, camera().bottom + 100};
        velocity.y = -30;
        start_timer(0, 30);
    }

    void on_timer(int) override {
        create<fn_dragon2>({camera().centre().x + rng().integer(-400, 400), camera().bottom});
        // Counts down after the creation, so a brood_ of 5 gives five young, at frames 30, 40, 50,
        // 60 and 70. The timer is the mother's own, so she has to last that long.
        if (--brood_ > 0) start_timer(0, 10);
    }

    int brood_ = 5;
};

// A colleague from upstairs, who has been let go.
class fn_reaper : public Instance {
public:
    static constexpr Kind id = "fn_reaper"_kind;

private:
    void on_create() override {
        sprite = "s_fn_reaper"_sprite;
        position = {camera().centre().x + rng().integer(-300, 300), camera().top - 100};
        velocity.y = 8;
    }

    void on_update() override { sink_out_of_view(*this); }
};

// Comes up at the bottom of the view, drifts to the right and goes under again.
class fn_periscop : public Instance {
public:
    static constexpr Kind id = "fn_periscop"_kind;

private:
    void on_create() override {
        sprite = "s_fn_periscop"_sprite;
        position = start = {camera().left + rng().integer(150, 550), camera().bottom};
        velocity.x = 3;
    }

    void on_update() override {
        // Half a sine wave in 128 steps: it stands 150 high at step 64 and is back at its starting
        // height when it is destroyed.
        if (ramp(phase_, pi, pi / 128)) return destroy();
        position.y = start.y - 150 * std::sin(phase_);
    }

    double phase_ = 0;
};

// An imp's speedboat and the skier it tows are two frames, which rock against each other.
class fn_impboat1 : public Instance {
public:
    static constexpr Kind id = "fn_impboat1"_kind;

private:
    void on_create() override {
        sprite = "s_fn_impboat1"_sprite;
        position = start = {camera().right + 600, camera().bottom + 20};
        velocity = {-9, -3};
        gravity = 0.3;
    }

    void on_update() override {
        // Each time it falls back to the starting height it is kicked up again. The velocity test
        // leaves it alone while it is already rising.
        if (position.y >= start.y && velocity.y > 0) velocity.y = -5;
        angle = -5 - 2 * std::pow(clock_sine(200), 2);
        if (position.x <= 0) destroy();
    }

    void on_draw(Canvas& canvas) override {
        // The angle swings between -5 and -7, and the opposite signs turn the two frames against
        // each other.
        canvas.sprite(sprite, position, {.frame = 0, .angle = -angle});
        canvas.sprite(sprite, position, {.frame = 1, .angle = angle});
    }
};

// An imp's gondola.
class fn_impboat2 : public Instance {
public:
    static constexpr Kind id = "fn_impboat2"_kind;

private:
    void on_create() override {
        sprite = "s_fn_impboat2"_sprite;
        position = start = {camera().left - 600, camera().bottom + 20};
        velocity.x = 4;
    }

    void on_update() override {
        angle = 1 + clock_sine(300);
        position.y = start.y + 10 * clock_sine(600);
        if (position.x >= room_width) destroy();
    }
};

// "Ulitka": a snail, which crosses the floor and does not stop at its edge.
class fn_ulitka : public Instance {
public:
    static constexpr Kind id = "fn_ulitka"_kind;

private:
    static constexpr double floor_edge = 780;

    void on_create() override {
        sprite = "s_fn_ulitka"_sprite;
        position = {1100, 1115};
        set_scale(3);
        alpha = 0;
    }

    void on_update() override {
        ramp(alpha, 1, 2 * dt());
        if (position.x > floor_edge) {
            // The speed varies from -0.1 to -0.5, so it crawls in fits and starts but never turns
            // back.
            velocity.x = -0.3 - 0.2 * clock_sine(300);
            return;
        }
        // Zero gravity marks the first frame past the edge, so it hops once. The leftward velocity
        // keeps it from returning to the crawl above.
        if (gravity == 0) {
            velocity = {-1, -3};
            gravity = 0.2;
        }
        angle += 0.5;
        sink_out_of_view(*this);
    }
};

// The devil peeps out of the lava after a sinner who was sent to heaven.
class fn_lucifer : public Instance {
public:
    static constexpr Kind id = "fn_lucifer"_kind;

private:
    void on_create() override {
        sprite = "s_fn_lucifer"_sprite;
        depth = depths::elevator + 1;
    }

    void on_update() override {
        if (gloating_ > 0) {
            // The half second starts to count only at the top, 200 up, which takes 20 frames at 10
            // a frame.
            if (ramp(position.y, start.y - 200, 10)) count_down(gloating_);
        } else if (ramp(position.y, start.y, 10)) {
            destroy();
        }
    }

    double gloating_ = 0.5; // seconds
};

struct Gag {
    Kind kind;
    // Marks the gags that scrFunnyThings holds back while a lava card is active.
    bool in_lava = false;
};

// The size is written out, so change it with the rows: a row too few would leave an empty entry
// that can still be drawn.
constexpr std::array<Gag, 10> gags{{{fn_babochka::id},
                                    {fn_ghostsarmy::id},
                                    {fn_pigeon::id},
                                    {fn_indiana::id},
                                    {fn_dragon::id},
                                    {fn_reaper::id},
                                    {fn_periscop::id, true},
                                    {fn_impboat1::id, true},
                                    {fn_impboat2::id, true},
                                    {fn_ulitka::id}}};

// The chance is in percent. Nobody goes boating while a card moves the lava.
void scrFunnyThings(double chance) {
    if (!rng().percent(chance)) return;
    const Gag gag = rng().pick(gags);
    // The roll is then simply lost; no other gag is drawn in its place.
    if (gag.in_lava && (active(Card::lava_tide) || active(Card::flood))) return;
    if (gag.kind == fn_ghostsarmy::id) {
        // They march 50 apart at 2 a frame, so the first bolts after about 365 frames and the
        // others 25 and 50 frames later.
        for (double x : {-100, -50, 0}) create(gag.kind, {x, 910});
    } else {
        // No position is passed, so a kind in the table must find its own place in on_create,
        // directly or by following a path.
        create(gag.kind);
    }
}

// How the stage asks for a roll.
class fn_lottery : public Instance {
public:
    static constexpr Kind id = "fn_lottery"_kind;

private:
    void on_create() override {
        scrFunnyThings(gag_chance);
        destroy();
    }
};

} // namespace

void register_gags(Registry& registry) {
    registry.add<fn_lottery, fn_babochka, fn_ghostsarmy, fn_pigeon, fn_pigeon_shit, fn_indiana, fn_dragon,
                 fn_dragon2, fn_reaper, fn_periscop, fn_impboat1, fn_impboat2, fn_ulitka, fn_lucifer>();
}

} // namespace ossuvel
