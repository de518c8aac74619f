// A necromancer who raises whatever the slab has left on the floor, though not for long.

#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Decides this visitor's story on arrival, by whether the slab's card is active and skulls lie
// about. If so, two timed steps follow: the skulls are told to rise, then to fall away, and the
// good ending is booked as the desk is taken. If not, the bad ending is booked at once and no
// timer starts. The skulls run a state machine of their own, and the necromancer steers them
// through nothing but rise() and fall_away().
constexpr Visit visit{"uniq23", Achievement::resurrection};
enum Row { bones_found = 318, no_bones, spell, spell_fails, bad_epilogue, good_epilogue };

// The skull of a crushed client.
class fatecard_401_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_401_item1"_kind;

    void rise() { phase_ = Phase::rising; }

    // Until now on_update() wrote the height itself. From here on it leaves the height to this
    // speed and gravity, so both must be set along with the phase.
    void fall_away() {
        phase_ = Phase::falling_away;
        velocity.y = rng().real(1, 4);
        gravity = FallingPiece::usual_gravity;
    }

private:
    enum class Phase { dropping, bouncing, lying, rising, floating, falling_away };

    void on_create() override {
        sprite = "s_fatecard_401_item1"_sprite;
        scale.x = -art_scale;
        depth = depths::client - 1;
    }

    void on_update() override {
        switch (phase_) {
            case Phase::dropping: drop(); break;
            case Phase::bouncing: bounce(); break;
            case Phase::lying: break;
            case Phase::rising: ascend(); break;
            case Phase::floating:
                // The random floatangle_ keeps a group of skulls from bobbing in step.
                position.y = floor_y() - floatdist_ + 10 * clock_sine(600, floatangle_);
                break;
            case Phase::falling_away: sink_out_of_view(*this); break;
        }
    }

    // Measured from where the skull was created, so the floor stays put however far the skull has
    // hopped or risen.
    double floor_y() const { return start.y + 228; }

    void drop() {
        position.x += xspd_;
        if (ramp(position.y, floor_y(), yspd_)) phase_ = Phase::bouncing;
    }

    // Here yspd_ counts upwards. It falls by 0.3 a frame from yspdmax_ to -yspdmax_, which brings
    // the skull back down to the floor.
    void bounce() {
        position += {xspd_, -yspd_};
        if (!ramp(yspd_, -yspdmax_, 0.3)) return;
        // Steps of 0.3 seldom add up to a whole hop, so the height is set exactly before the next
        // one.
        position.y = floor_y();
        // Each hop begins slower by 1 than the last. From 4.5 the hops start at 4.5, 3.5, 2.5, 1.5
        // and 0.5, and then the skull lies still.
        if (ramp(yspdmax_, 0, 1)) phase_ = Phase::lying;
        yspd_ = yspdmax_;
    }

    // Takes two seconds, as the share grows by half a second's worth per second. The height is
    // reckoned from the floor, not from where the skull was.
    void ascend() {
        if (ramp(floatlerp_, 1, 0.5 * dt())) phase_ = Phase::floating;
        position.y = floor_y() - floatdist_ * floatlerp_;
    }

    Phase phase_ = Phase::dropping;
    double yspdmax_ = rng().real(4, 6); // the speed at which the present hop began
    double yspd_ = yspdmax_;
    double xspd_ = rng().real(0.5, 2.5);
    double floatdist_ = rng().real(100, 250);
    double floatangle_ = rng().real(360);
    double floatlerp_ = 0; // share of the rise
};

// Asked twice, for the greeting and again in on_create() for the course of the story, so both go
// by the same test.
bool bones_lie_about() {
    return active(Card::slab) && exists<fatecard_401_item1>();
}

class Necromancer : public Visitor {
public:
    explicit Necromancer(const ClientTemplate& pattern)
        : Visitor(pattern, bones_lie_about() ? bones_found : no_bones) {}

private:
    enum Timer { raise, let_go };

    void on_create() override {
        Visitor::on_create();
        if (!bones_lie_about()) return visit.end_badly();
        // hold_up_stage() would stop the clock as well. Here it runs on, which is why on_timer()
        // has to ask whether the day or the client is already done with.
        stage_state().target.reset();
        start_timer(raise, 90);
    }

    void on_timer(int timer) override {
        // cast_spell() starts the second timer, so a verdict before the first one cancels both
        // steps.
        if (!unjudged()) return;
        timer == raise ? cast_spell() : give_up();
    }

    void cast_spell() {
        for (fatecard_401_item1& skull : each<fatecard_401_item1>()) skull.rise();
        scrSoundPlay("sound_uniq23_spell"_sound);
        say_row(spell);
        start_timer(let_go, 180);
    }

    // The spell's failure is still the good ending: what counts is that there were bones to raise.
    void give_up() {
        for (fatecard_401_item1& skull : each<fatecard_401_item1>()) skull.fall_away();
        say_row(spell_fails);
        visit.end_well();
        take_desk();
    }
};

Epilogue epilogue() {
    constexpr Sprite skeleton = "s_fatecard_303_skeleton"_sprite;
    // closing_line() wants the good row first, though the enum has the bad one first, as 322
    // before 323.
    return {{{skeleton, 2, {90, 0}}, {skeleton, 1, {-90, 0}}, {"s_hero_uniq23"_sprite}},
            visit.closing_line(good_epilogue, bad_epilogue)};
}

constexpr ClientRow rows[] = {{"hero_uniq23", visitor, behaving_as<Necromancer>}};

} // namespace

void register_necromancer(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_401_item1>();
    add_after_scene(registry, "hero_uniq23_after"_kind, epilogue);
}

} // namespace ossuvel
