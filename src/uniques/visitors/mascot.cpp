// A harmless man who died in a demon suit, with the zip stuck.

#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Has the player work a stuck zip: thirty-three tugs, each followed by a short shake during which
// no further tug counts. The last one replaces the suit with a falling piece, clears his signs,
// makes him human and turns his destination to heaven, so the right verdict changes with it. Only
// that records an ending here; leaving him in the suit records none.
constexpr Visit visit{"uniq34", Achievement::goat};
enum Row { first_greeting = 448, freed = 451, epilogue };

constexpr Sprite body = "s_hero_uniq34"_sprite;
constexpr int trainers = 1;                            // the body's frame for what shows even under the suit
constexpr Sprite suit = "s_fatecard_705_item1"_sprite; // at rest, tugged

// The suit, falling away.
class fatecard_705_item1 : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_705_item1"_kind;

private:
    void on_create() override {
        sprite = suit;
        frame = 1;
        depth = depths::client - 1;
        velocity = {-0.2, -3};
    }
};

class Mascot : public Visitor {
public:
    explicit Mascot(const ClientTemplate& pattern) : Visitor(pattern, first_greeting, 3) {}

private:
    std::optional<PressZone> trick() const override {
        return tugs_left_ > 0 ? std::optional(PressZone{{-80, 50, 80, 210}, Pad::x}) : std::nullopt;
    }

    Gait gait() const override { return usual_gait; }

    // The suit covers his chest and hands: only tugs at the zip reach them.
    bool press(Zone zone) override {
        return zone != Zone::chest && zone != Zone::hands && Visitor::press(zone);
    }
    bool draws(Sign sign) const override { return draws_holding(sign, std::nullopt); }
    PullFuss fuss_over(Sign sign, bool /*taken_off*/) const override { return quiet_head(sign); }

    void on_create() override {
        Visitor::on_create();
        signs.p_eyes_blink_enable = true;
        signs.light_eyes(Destination::hell);
    }

    void on_late_update() override {
        // While the shake runs, trick_played() is not asked, so 33 tugs take at least 32 pauses of
        // 0.3 seconds, nearly ten seconds.
        if (!count_down(shaking_)) return shake();
        shake_ = {};
        if (trick_played()) tug_at_zip();
    }

    void shake() {
        if (!count_down(to_next_jolt_)) return;
        // A new offset every 0.03 seconds gives about ten jolts to a tug rather than one on every
        // update.
        to_next_jolt_ = 0.03;
        shake_ = {rng().real(-3, 3), rng().real(-3, 3)};
    }

    void tug_at_zip() {
        shaking_ = 0.3;
        reaper_acts();
        scrSoundPlay("sound_uniq34_zip"_sound);
        if (--tugs_left_ == 0) step_out();
    }

    void step_out() {
        // The count is already 0 here, so draw_extras stops drawing the worn suit as this piece
        // appears in its place.
        create<fatecard_705_item1>(position);
        // Drops the lit demon eyes set in on_create, which no longer fit the new destination.
        signs = {};
        s_race = Race::human;
        p_where = Destination::heaven;
        p_fail_text = explanation(Explanation::innocent);
        say_row(freed);
        visit.end_well();
    }

    void draw_extras(Canvas& canvas) const override {
        Look layer = look();
        layer.frame = shaking_ > 0 ? 1 : 0;
        if (tugs_left_ > 0 && !on_trapdoor()) canvas.sprite(suit, position + shake_, layer);
        // Drawn last, so the trainers lie over the suit, and drawn without conditions, so they
        // stay after it is gone.
        layer.frame = trainers;
        canvas.sprite(body, position, layer);
    }

    int tugs_left_ = 33;
    double shaking_ = 0; // seconds
    double to_next_jolt_ = 0;
    Vec2 shake_;
};

constexpr ClientRow rows[] = {
    {"hero_uniq34", damned_visitor.without_signs().voiced(Race::demon).because(Explanation::hell_eyes),
     behaving_as<Mascot>},
};

} // namespace

void register_mascot(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_705_item1>();
    add_after_scene(registry, "hero_uniq34_after"_kind, [] {
        return Epilogue{{{body}, {body, trainers}}, dlc_tr_text_herospeech(epilogue)};
    });
}

} // namespace ossuvel
