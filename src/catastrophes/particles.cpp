/*
 * Drifts small pictures across the view during a catastrophe. Each row of the table ties a kind to
 * its start frames, its Motion and a factory, and create_particle makes one by its kind and sets
 * the rate of its clock. Particle holds the common life: on_create rolls the row's ranges, and
 * on_update ages, tilts and fades it, then calls move_on. The classes below it override that hook,
 * the opacity or the drawing. The running opt_catast is looked up afresh to choose the depth and
 * to tell when to wind down.
 */
#include "catastrophes/particles.h"

#include "catastrophes/controller.h"
#include "engine/catalog.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr double fade_seconds = 0.5;
constexpr double life_seconds = 4;
constexpr double wobble_milliseconds = 200; // to a radian

struct Spread {
    double low = 0;
    double high = 0;

    double roll() const { return rng().real(low, high); }
};

// Speeds are pixels or degrees a frame.
struct Motion {
    Spread right = {};
    Spread down = {};
    double gravity = 0;
    double spin = 0;
    int turn = 0;        // which way it spins; 0 for either
    bool inward = false; // mirrored when it starts in the right half of the view
    Spread tilt = {};
    double rock = 0; // degrees to either side of the tilt
    Vec2 sway = {};  // pixels to either side of its course
    double sway_milliseconds = wobble_milliseconds;
    double flutter = 0; // pixels by which the top and bottom edges swing apart
};

struct ParticleRow;
using ParticleFactory = std::unique_ptr<Instance> (*)(const ParticleRow&);

class Particle;

// Turns a class into a plain function pointer, so that a constexpr row can name the behaviour it
// wants.
template <class Behaviour>
std::unique_ptr<Instance> moving_as(const ParticleRow& row) {
    return std::make_unique<Behaviour>(row);
}

struct ParticleRow {
    Kind kind;    // its sprite is "s_" and this name
    int variants; // the frames that it may start on
    Motion motion;
    ParticleFactory make = moving_as<Particle>;
};

// Fades in, moves as its row says for four seconds of its own clock, and fades out.
class Particle : public Instance {
public:
    explicit Particle(const ParticleRow& row) : row_(row) {}

    double spd = 1; // the rate of its clock

protected:
    void on_create() override {
        sprite = Sprite::named(std::string("s_").append(row_.kind.name()));
        // The upper bound is included: one variant gives frame 0, and four give 0 to 3.
        frame = rng().integer(row_.variants - 1);
        const auto* controller = first<opt_catast>();
        const bool intro = controller && !controller->intro_time_over();
        depth = intro ? catastrophe_depths::particles : catastrophe_depths::later_particles;
        alpha = 0;
        velocity = {motion().right.roll(), motion().down.roll()};
        gravity = motion().gravity;
        dir_ = motion().turn != 0 ? motion().turn : rng().sign();
        tilt_ = motion().tilt.roll();
        // Gives each particle its own place in the wave, so that those made together do not sway
        // or twinkle as one.
        phase_ = rng().real(2 * pi);
        // Sends it back across the view instead of straight out: a speed of 6 to 9 to the right
        // becomes 6 to 9 to the left, and the spin is mirrored to match.
        if (motion().inward && position.x > camera().centre().x) {
            velocity.x = -velocity.x;
            dir_ = -dir_;
        }
    }

    void on_update() override {
        // What is still drifting when the intro ends goes behind the desk's pop-ups, as later ones do.
        if (const auto* controller = first<opt_catast>(); !controller || controller->intro_time_over())
            depth = catastrophe_depths::later_particles;
        // Only the age and what is reckoned from it follow spd. At a rate of 2 the four seconds
        // pass in two, while velocity and spin still count in frames.
        age_ += spd * dt();
        tilt_ += motion().spin * dir_;
        angle = tilt_ + motion().rock * dir_ * clock_sine(wobble_milliseconds);
        // The clamp does part of the work: opacity may pass 1 or fall below 0. A particle aged 2
        // when the intro ends gets (4 - 2) / 0.5 = 4, so it stays at full strength until 3.5 and
        // then fades.
        alpha = std::clamp(winding_down() ? (life_seconds - age_) / fade_seconds : opacity(), 0.0, 1.0);
        move_on();
        if (reached(age_, life_seconds)) destroy();
    }

    void on_draw(Canvas& canvas) override { draw_layer(canvas, look()); }

    virtual void move_on() {}
    virtual double opacity() const { return age_ / fade_seconds; }

    const Motion& motion() const { return row_.motion; }

    // True in the last half second of its life, or at any age once the intro's time is over. From
    // then on the opacity hook is no longer asked.
    bool winding_down() const {
        const auto* controller = first<opt_catast>();
        return age_ >= life_seconds - fade_seconds || (controller && controller->intro_time_over());
    }

    void draw_layer(Canvas& canvas, const Look& layer) const {
        constexpr double flutter_milliseconds = 400;
        // The sway is added only for drawing. The position keeps to the plain course, so the
        // swings never add up.
        const Vec2 at = position + motion().sway * clock_sine(motion().sway_milliseconds, phase_);
        if (motion().flutter == 0) return canvas.sprite(sprite, at, layer);

        const Rect cloth = Rect::around({}, sprite_size(sprite) * 0.5);
        const double shift = motion().flutter * clock_sine(flutter_milliseconds, phase_);
        Corners corners = placed(cloth, at, scale);
        // Corners above the middle go one way and those below it the other. With a flutter of 5 at
        // the top of the wave, the upper edge is 5 pixels left and the lower 5 pixels right.
        for (Vec2& corner : corners) corner.x += corner.y < at.y ? -shift : shift;
        canvas.sprite_quad(sprite, corners, layer);
    }

    double age_ = 0; // seconds of its own clock
    double phase_ = 0;
    int dir_ = 1;

private:
    // Points into the table of rows, which lasts as long as the program.
    const ParticleRow& row_;
    // The angle before rocking. The rock is added to it anew at each update, for adding it here
    // would pile up.
    double tilt_ = 0;
};

class Twinkling : public Particle {
public:
    using Particle::Particle;

private:
    // The negative half of the wave is clamped to 0, so the picture is out of sight for half of
    // each cycle.
    double opacity() const override { return clock_sine(wobble_milliseconds, phase_); }
};

// Two weapons that come to cross.
class Crossing : public Particle {
public:
    using Particle::Particle;

private:
    void on_create() override {
        Particle::on_create();
        // A start below zero staggers the pairs by up to half a second: the usual fade gives no
        // opacity yet, and the weapons wait to close.
        age_ = -rng().real(0.5);
        opening_ = rng().real(70, 90);
    }
    void move_on() override {
        // Closes by 30 degrees a second of its own clock: from 75 to 45 takes one second.
        if (age_ >= 0) ramp(opening_, 45, 30 * spd * dt());
    }
    void on_draw(Canvas& canvas) override {
        canvas.sprite(sprite, position + Vec2{-48, -24}, {.angle = opening_, .alpha = alpha});
        // The negative width mirrors the second weapon, and the opposite angle makes it lean
        // towards the first.
        canvas.sprite(sprite, position + Vec2{48, 0},
                      {.frame = 1, .scale = {-art_scale, art_scale}, .angle = -opening_, .alpha = alpha});
    }

    double opening_ = 0;
};

// Comes due again and again, at a period of its own.
class Beat {
public:
    // The period is rolled once here and then kept, so each beat is regular but differs from its
    // neighbours.
    explicit Beat(Spread seconds) : period_(seconds.roll()), left_(period_) {}

    bool due_after(double seconds) {
        if (!ramp(left_, 0, seconds)) return false;
        left_ = period_;
        return true;
    }

private:
    double period_;
    double left_;
};

// Goes bite by bite.
class Eaten : public Particle {
public:
    using Particle::Particle;

private:
    void move_on() override {
        constexpr int crumbs_frame = 4;
        if (!bites_.due_after(spd * dt())) return;
        // Four beats lead from frame 0 to the crumbs and a fifth removes them, so a quick eater is
        // gone after 1.5 seconds, well before its life is over.
        if (frame == crumbs_frame) return destroy();
        ++frame;
    }

    Beat bites_{{0.3, 0.8}};
};

// Falls in jerks, as things did on the first screens.
class Stepping : public Particle {
public:
    using Particle::Particle;

private:
    void move_on() override {
        // Rows with this behaviour have no speed of their own, so these jumps are all that moves
        // them.
        if (steps_.due_after(dt())) position.y += 20;
    }

    Beat steps_{{0.2, 0.7}};
};

// Circles the centre of the view at up to this many degrees a frame.
template <int fastest>
class Orbiting : public Particle {
public:
    using Particle::Particle;

private:
    void on_update() override {
        // Worked out before the base update, which overwrites the angle with tilt and rock, and
        // put back after it. Without this the picture would circle but never turn.
        const double turned = angle - pace_ * dir_;
        position = camera().centre() + rotated(position - camera().centre(), pace_);
        Particle::on_update();
        angle = turned;
    }

    double pace_ = rng().real(0.3, fastest);
};

// A cloud, with its rain swirling beneath it.
class Drizzling : public Particle {
public:
    using Particle::Particle;

private:
    void on_draw(Canvas& canvas) override {
        // Two sines a quarter turn apart trace a circle, here 10 pixels in radius.
        const Vec2 swirl{clock_sine(wobble_milliseconds), clock_sine(wobble_milliseconds, pi / 2)};
        canvas.sprite(sprite, position + Vec2{20, 10} + swirl * 10,
                      {.frame = 1, .angle = -30, .alpha = alpha});
        // Drawn last, so that the cloud covers the top of its rain.
        draw_self(canvas);
    }
};

// A flag that keeps changing sides.
class Turncoat : public Particle {
public:
    using Particle::Particle;

private:
    void move_on() override {
        if (winding_down()) {
            // This layer has an opacity of its own, so it must be taken down here, within a third
            // of a second, or it would outlast the fading flag.
            ramp(other_side_, 0, 3 * dt());
        } else if (age_ > fade_seconds) {
            // The sine is above zero for 64 frames and below it for 64. The floor of 0 leaves the
            // first side alone for that second half.
            other_side_ = std::fmax(0, std::sin(change_ += pi / 64));
        }
    }
    void on_draw(Canvas& canvas) override {
        draw_layer(canvas, look());
        // Takes frames 0 and 1 as the two sides, so a row with this behaviour needs exactly two
        // variants.
        draw_layer(canvas, {.frame = 1 - frame, .alpha = other_side_});
    }

    double change_ = 0;
    double other_side_ = 0; // its opacity
};

// Shoots to and fro, a little lower each time.
class Sweeping : public Particle {
public:
    using Particle::Particle;

private:
    void move_on() override {
        const Rect field = camera().grown(100);
        // Turns only when it has passed the edge it is heading for, 100 pixels outside the view,
        // so the jump below is not seen.
        if (velocity.x > 0 ? position.x <= field.right : position.x >= field.left) return;
        // Up to 200 pixels further out varies the wait before it returns: at 20 pixels a frame, as
        // much as 10 frames.
        position += {std::copysign(rng().real(200), velocity.x), 50};
        velocity.x = -velocity.x;
    }
};

constexpr Motion still;
constexpr Motion tumbling{.down = {0.5, 1.5}, .spin = 1};
constexpr Motion diving{.right = {-0.5, -0.2}, .down = {1, 3.5}, .tilt = {-25, -25}, .rock = 10};
// Heights grow downwards, so this starts upwards: at 8 to 11 pixels a frame against 0.2, it climbs
// for 40 to 55 frames before it falls.
constexpr Motion tossed{.down = {-11, -8}, .gravity = 0.2, .spin = 3};
constexpr Motion flitting{.right = {0.5, 2}, .sway = {0, 25}};
constexpr Motion cruising{.right = {3, 3}, .turn = 1, .inward = true, .rock = 6};

constexpr Motion thrown(double up) {
    return {.right = {6, 9}, .down = {-up, -up}, .gravity = 0.15, .spin = 5, .turn = -1, .inward = true};
}

constexpr Motion bobbing(double right) {
    return {.right = {right, right}, .sway = {0, 20}, .sway_milliseconds = 1000.0 / 3};
}

constexpr Motion rolling(Spread right, int turn) {
    return {.right = right, .spin = 1, .turn = turn, .tilt = {0, 360}};
}

constexpr ParticleRow particles[] = {
    {"catast_1812_object"_kind, 2, tumbling},
    {"catast_worldwar2_object"_kind, 1, diving},
    {"catast_presentwar_object"_kind, 1, thrown(6)},
    {"catast_pirates_object"_kind, 1, {.right = {0.5, 2}, .flutter = 5}},
    {"catast_elvesorcs_object"_kind, 1, still, moving_as<Crossing>},
    {"catast_medieval_object"_kind, 2, tumbling},
    {"catast_marsian_object"_kind, 2, still, moving_as<Twinkling>},
    {"catast_marsian_object2"_kind, 1, cruising},
    {"catast_oldrome_object1"_kind, 1, tumbling},
    {"catast_oldrome_object2"_kind, 1, bobbing(0)},
    {"catast_usawar_object"_kind, 2, {.right = {0.5, 2}, .flutter = 3}, moving_as<Turncoat>},
    {"catast_football_object"_kind, 1, tossed},
    {"catast_breakingbad_object"_kind, 1, diving},
    {"catast_smudgel_object"_kind, 4, {.down = {0.5, 2}, .flutter = 2}},
    {"catast_gamers_object"_kind, 1, still, moving_as<Stepping>},
    {"catast_syberia_object"_kind, 4, {.down = {0.5, 1.5}, .sway = {10, 0}}},
    {"catast_hospitalvirus_object"_kind, 1, still, moving_as<Orbiting<2>>},
    {"catast_ireland_object"_kind, 2, thrown(4)},
    {"catast_sunstrike_object"_kind, 1, {.right = {20, 20}}, moving_as<Sweeping>},
    {"catast_youtubers_object"_kind, 2, still, moving_as<Twinkling>},
    {"catast_youtubers_object2"_kind, 1, cruising},
    {"catast_plaguefeast_object"_kind, 6, still, moving_as<Orbiting<1>>},
    {"catast_spanishinq_object1"_kind, 1, thrown(6)},
    {"catast_petersburg_object1"_kind, 1, {.right = {-1, -1}}, moving_as<Drizzling>},
    {"catast_petersburg_object2"_kind, 1, bobbing(1)},
    {"catast_veganmeat_object1"_kind, 1, rolling({0.5, 1.5}, -1)},
    {"catast_veganmeat_object2"_kind, 1, rolling({-1.5, -0.5}, 1)},
    {"catast_fastfood_object"_kind,
     1,
     {.down = {0.5, 1.5}, .turn = 1, .tilt = {-5, 5}, .rock = 10},
     moving_as<Eaten>},
    {"catast_homeless_object"_kind, 2, flitting},
    {"catast_pizza_object"_kind, 1, tossed},
    {"catast_circus_object"_kind, 2, thrown(4)},
    {"catast_loneisland_object1"_kind, 1, tumbling},
    {"catast_loneisland_object2"_kind, 1, bobbing(0)},
    {"catast_halloween_object"_kind, 3, flitting},
};

} // namespace

void create_particle(Kind kind, Vec2 at, double rate) {
    // If the kind makes something other than a Particle, the cast gives null and the rate is
    // dropped.
    if (auto* particle = dynamic_cast<Particle*>(create(kind, at))) particle->spd = rate;
}

void register_particles(Registry& registry) {
    // Has no factory, as it serves only as the parent of the rows' kinds.
    registry.add_kind(particle_kind);
    // The row must be taken by reference: the factory keeps its address, and a copy would be gone
    // after the loop.
    for (const ParticleRow& row : particles)
        registry.add_kind(row.kind, particle_kind, [&row] { return row.make(row); });
}

} // namespace ossuvel
