// An outlaw whom no jail can hold, and the bounty hunter who stalks him in the dark.

#include "stage/desk/stealer.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Pits an outlaw against a thief who creeps up on him from the left, if the darkness card is
// active; without it the bad ending is booked on arrival. The thief judges his distance to the
// outlaw, and that one measure governs the cue, the plea for patience and the moment when a press
// counts. A press in time fells the thief and books the good ending. If the outlaw is sent to
// hell, a ghost of him floats up out of view.
constexpr Visit visit{"uniq24", Achievement::sinner};
// The whispers take two rows, 326 and 327, which is why triumph is set to 328 by hand.
enum Row { too_bright = 324, hunted, first_whisper, triumph = 328, good_epilogue, bad_epilogue };
enum Frame { at_rest, striking, escaping };

constexpr Sprite body = "s_hero_uniq24"_sprite;

// A trembling light round the outlaw, which lasts a second and fades.
class Glow : public Instance {
protected:
    Glow(Sprite light, double first_alpha, double full_alpha, double jitter_seconds)
        : full_alpha_(full_alpha), jitter_seconds_(jitter_seconds) {
        animate(light, 0.25);
        alpha = first_alpha;
        depth = depths::speech + 1; // it shines through the darkness
    }

private:
    void on_update() override {
        if (count_down(to_jitter_)) {
            to_jitter_ = jitter_seconds_;
            // Counted from start and not from the present position, so the light trembles without
            // wandering off.
            position = start + Vec2{rng().real(-2, 2), rng().real(-2, 2)};
        }
        const bool spent = count_down(seconds_left_);
        // The ramp also reports its end at full strength, so spent has to be asked again before
        // the light may go. From an alpha of 1 the fade takes a quarter of a second.
        if (ramp(alpha, spent ? 0 : full_alpha_, 4 * dt()) && spent) destroy();
    }

    double full_alpha_;
    double jitter_seconds_;
    // Initialised from jitter_seconds_, which must therefore stay declared above it.
    double to_jitter_ = jitter_seconds_;
    double seconds_left_ = 1;
};

// The cue to strike.
struct fatecard_402_item0 : Glow {
    static constexpr Kind id = "fatecard_402_item0"_kind;
    fatecard_402_item0() : Glow("s_fatecard_402_item0"_sprite, 0.1, 0.1, 0.2) {}
};

// The strike itself.
struct fatecard_402_item1 : Glow {
    static constexpr Kind id = "fatecard_402_item1"_kind;
    fatecard_402_item1() : Glow("s_fatecard_402_item1"_sprite, 0, 1, 0.1) {}
};

class stealer6 : public stealer_parent {
public:
    static constexpr Kind id = "stealer6"_kind;

    // The parent is tested before lead() looks at it. At a lead of 300 he is stalking, at 150 also
    // within reach, and at 60 neither, as he has come too close.
    bool stalking() const { return hunting() && parent && lead() > 80; }
    bool within_reach() const { return stalking() && lead() < 200; }

    void strike_down() {
        frame = 1;
        // A gravity above 0 is also the mark by which on_update() knows that he has been struck
        // and stops the creeping.
        velocity.y = gravity = FallingPiece::usual_gravity;
    }

private:
    double lead() const { return parent->position.x - position.x; }

    void on_create() override {
        stealer_parent::on_create();
        sprite = "s_stealer6"_sprite;
    }

    void on_update() override {
        show_cue();
        if (gravity > 0) {
            angle += 1;
            sink_out_of_view(*this);
        } else {
            angle = 5 * clock_sine(600);
            stealer_parent::on_update();
        }
    }

    void show_cue() {
        if (!within_reach()) return destroy_all<fatecard_402_item0>();
        // The flag is set at the first cue and not cleared, so a thief gives one cue, even if he
        // leaves the reach and returns.
        if (!std::exchange(cue_shown_, true)) create<fatecard_402_item0>(parent->position);
    }

    bool cue_shown_ = false;
};

// He floats out of hell as soon as he has arrived there.
class hero_uniq24_dead : public Instance {
public:
    static constexpr Kind id = "hero_uniq24_dead"_kind;

private:
    void on_create() override {
        sprite = body;
        frame = escaping;
        velocity.y = -10;
    }

    void on_update() override {
        // He waits until he is 300 above the top of the view, so that he does not vanish in sight.
        if (position.y <= camera().top - 300) destroy();
    }
};

class WantedMan : public Visitor {
public:
    // Goes by the same card as on_create(), so the greeting fits the course that the story takes.
    explicit WantedMan(const ClientTemplate& pattern)
        : Visitor(pattern, active(Card::darkness) ? hunted : too_bright) {}

private:
    enum Timer { whisper, lower_fist };

    std::optional<PressZone> trick() const override {
        return thief_ && thief_->within_reach() ? std::optional(PressZone{body_box, Pad::a}) : std::nullopt;
    }

    // Wider than trick(): patience is asked for from afar, while the press counts only within
    // reach.
    bool asks_for_patience() const override { return thief_ && thief_->stalking(); }

    void on_create() override {
        Visitor::on_create();
        // Leaves without a thief, and the tests of thief_ elsewhere then rule out a trick or a
        // plea.
        if (!active(Card::darkness)) return visit.end_badly();
        start_timer(whisper, 120);
        thief_ = create<stealer6>({camera().left - 500, desk_spot.y});
    }

    void on_late_update() override {
        // The action key is taken as well as a press on him, but trick() comes first, so neither
        // counts while the thief is out of reach.
        if (unjudged() && trick() && (trick_played() || pressed(Binding::action))) strike();
    }

    void strike() {
        thief_->strike_down();
        frame = striking;
        start_timer(lower_fist, 60);
        say_row(triumph);
        visit.end_well();
        scrSoundPlay("sound_uniq24_strike"_sound);
        create<fatecard_402_item1>(position);
        create<effect_screenshake2>();
        flash_white();
    }

    void on_timer(int timer) override {
        // Not tied to a verdict, unlike the whisper, so his fist comes down even if he has been
        // judged meanwhile.
        if (timer == lower_fist) frame = at_rest;
        if (timer == whisper && unjudged()) say_row(first_whisper + rng().integer(1));
    }

    void conclude(Destination sent_to) override {
        // Takes over his place and depth, so the ghost starts where he stood and in the same
        // layer.
        if (sent_to == Destination::hell) create<hero_uniq24_dead>(position).depth = depth;
    }

    Handle<stealer6> thief_;
};

constexpr ClientRow rows[] = {
    {"hero_uniq24", story_killer.from(SignTable::uniq_dlc), behaving_as<WantedMan>}};

} // namespace

void register_wanted_man(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_402_item0, fatecard_402_item1, hero_uniq24_dead>();
    registry.add<stealer6>(stealer_parent::id);
    add_after_scene(registry, "hero_uniq24_after"_kind, [] {
        return Epilogue{{{body}}, visit.closing_line(good_epilogue, bad_epilogue)};
    });
}

} // namespace ossuvel
