// An opera tenor who goes to heaven if the Reaper can sing his aria back to him, and storms off to hell if
// not.

#include <numbers>

#include "clients/bubbles.h"
#include "uniques/visitors/syllable_game.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Starts the syllable game when the player presses the tenor at the desk, and turns its result
// into a verdict. The stage is held up from the first press until a timer after the result, which
// leaves time for his reply and the applause. on_late_update() drives all this by polling the game
// through its handle. A right answer sends him where he belongs and earns skulls, a wrong one
// sends him through the opposite door. If the stage ends first, the game is dropped without a
// result.
constexpr Visit visit{"uniq21", Achievement::saymyname};
enum Row { greeting = 305, instruction, bravo, dismay, good_epilogue, bad_epilogue };
constexpr double above_the_notes = 250;

// A rose from the gallery, which floats down.
class fatecard_220_item2 : public Instance {
public:
    static constexpr Kind id = "fatecard_220_item2"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_220_item2"_sprite;
        set_scale(2);
        depth = prop_depth;
        alpha = 0;
        velocity.y = rng().real(1, 2);
    }

    void on_update() override {
        position.x = start.x + 5 * clock_sine(200, phase_);
        // The tilt runs pi / 2 apart from the sway, so the rose does not lean and drift in step.
        angle = 3 * clock_sine(200, phase_ + std::numbers::pi / 2);
        // Fades in within a fifth of a second, stays until two seconds are up, and is gone half a
        // second later.
        if (!count_down(seconds_seen_)) {
            ramp(alpha, 1, 5 * dt());
        } else if (ramp(alpha, 0, 2 * dt())) {
            destroy();
        }
    }

    double phase_ = rng().real(1000);
    double seconds_seen_ = 2;
};

// A skull of his fee.
class fatecard_220_item3 : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_220_item3"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_220_item3"_sprite;
        frame = rng().integer(1);
        set_scale(2);
        depth = prop_depth;
        alpha = 0;
        // Thrown upwards first. At a speed of 3 the gravity of 0.3 turns the skull round after ten
        // frames.
        velocity.y = -rng().real(2, 5);
        gravity = 0.3;
        spin = 3 * rng().sign();
    }

    void on_late_update() override { ramp(alpha, 1, 5 * dt()); }
};

class Tenor : public Visitor {
public:
    explicit Tenor(const ClientTemplate& pattern) : Visitor(pattern, greeting) {}

private:
    static constexpr int frames_to_verdict = 120;

    // Before the song the press is on his own body. In the game it is the game's best press, which
    // comes in room coordinates and is made relative to him: a note at x 850 lies at -150 for a
    // tenor at 1000.
    std::optional<PressZone> trick() const override {
        if (!has_sung_) return PressZone{body_box, Pad::a};
        std::optional<PressZone> press = game_ ? game_->best_press() : std::nullopt;
        if (press) press->box = press->box.moved(position * -1);
        return press;
    }

    bool holds_stage() const override { return static_cast<bool>(game_); }

    void on_create() override {
        Visitor::on_create();
        scrSoundPlay("sound_uniq21_arrive"_sound);
    }

    void on_late_update() override {
        // has_sung_ is set as the game begins and not cleared, so he sings once however often he
        // is pressed.
        if (!has_sung_ && unjudged() && is_at_desk() && trick_played()) begin_game();
        if (!game_) return;
        // Leaves before the result is read, so a game cut short by the stage's end books no
        // ending.
        if (stage_state().stage_end) return game_->destroy();
        if (hero_dialog1* words = first<hero_dialog1>()) words->keep_clear_of(game_->row());
        if (const std::optional<bool> right = game_->result()) hear_result(*right);
    }

    void begin_game() {
        has_sung_ = true;
        say_row(instruction);
        hold_up_stage();
        game_ = create<fatecard_220_trigger>();
    }

    void hear_result(bool right) {
        // Has to happen here: the game would go on giving the same result, and on_late_update()
        // would hear it again on the next frame.
        game_->destroy();
        pleased_ = right;
        say_row(right ? bravo : dismay);
        start_timer(0, frames_to_verdict);
        if (!right) return visit.end_badly();
        visit.end_well();
        onstage().onstage_b2skulls += fate_cards().syllable_game.skulls;
        take_applause();
    }

    void take_applause() const {
        constexpr int roses = 10;
        constexpr int skulls = 20;
        for (int rose = 0; rose < roses; ++rose)
            create<fatecard_220_item2>(position +
                                       Vec2{20 * rose - rng().real(80, 95), -rng().real(120, 220)});
        for (int skull = 0; skull < skulls; ++skull)
            create<fatecard_220_item3>(position + Vec2{rng().real(-60, 60), rng().real(200)});
    }

    void on_timer(int /*timer*/) override {
        if (!unjudged()) return;
        // The clock and the desk come back before the verdict is pressed, since none can be given
        // while the stage is held up.
        release_stage();
        // His row binds him for heaven, so a wrong answer leads to hell.
        const Destination wrong_door = p_where == Destination::hell ? Destination::heaven : Destination::hell;
        press_verdict_for_player(pleased_ ? p_where : wrong_door);
    }

    Handle<fatecard_220_trigger> game_;
    bool has_sung_ = false;
    bool pleased_ = false;
};

constexpr ClientRow rows[] = {
    {"hero_uniq21", visitor.bound_for(Fate::heaven).without_signs().speaking_at(above_the_notes),
     behaving_as<Tenor>},
};

} // namespace

void register_tenor(Registry& registry) {
    add_clients(registry, rows);
    register_syllable_game(registry);
    registry.add<fatecard_220_item2, fatecard_220_item3>();
    add_after_scene(registry, "hero_uniq21_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq21"_sprite}}, visit.closing_line(good_epilogue, bad_epilogue)};
    });
}

} // namespace ossuvel
