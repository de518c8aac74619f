// A genie travelling in disguise, and the beachcomber who has his bottle. Once recognised, the genie slips
// back into it, and can be rubbed out again.

#include "clients/sign_pieces.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Links two clients through one shared flag. Stripping the genie of hat and glasses makes him
// vanish, sets the flag and calls the next client; the beachcomber reads it to choose his
// greeting, then clears it and settles how many rubs the bottle needs. The last of four rubs lets
// a loose bottle fall, and that bottle notifies him when it is time for the genie to appear beside
// him. Both endings are recorded by the beachcomber.
constexpr Visit visit{"uniq33", Achievement::talveron};
enum Row {
    first_greeting = 439,
    recognised = 442,
    bottle_rattles,
    bottle_empty,
    reunion,
    good_epilogue,
    bad_epilogue
};

constexpr Sprite genie_body = "s_hero_uniq32"_sprite;    // frame 0 as himself, frame 1 in a raincoat
constexpr Sprite bottle = "s_fatecard_704_item1"_sprite; // held, dropped, rubbed
constexpr Vec2 beside{80, 0};

// Returns a reference into the fate cards' state, so both clients write the same flag and it
// outlives the genie that sets it.
bool& genie_in_bottle() {
    return fate_cards().bottle_pair.first_vanished;
}

class Genie : public Visitor {
public:
    explicit Genie(const ClientTemplate& pattern) : Visitor(pattern, first_greeting, 3) {}

private:
    std::optional<PressZone> trick() const override {
        // The hat comes before the glasses, and an empty result also tells on_late_update that
        // both are gone.
        if (signs[Sign::hat].present()) return press_zone(Zone::head);
        if (signs[Sign::glasses].present()) return press_zone(Zone::face);
        return std::nullopt;
    }

    void on_create() override {
        Visitor::on_create();
        frame = 1;
        signs[Sign::hat].value = signs[Sign::glasses].value = SignState::removable;
    }

    void on_late_update() override {
        if (!unjudged() || trick()) return;
        // Nothing else in this block keeps it from running again on the next update: it relies on
        // unjudged() turning false here, or the line and the timer would start over.
        hp = -1;
        say_row(recognised);
        start_timer(0, 90);
    }

    void on_timer(int /*timer*/) override {
        genie_in_bottle() = true;
        // The stage lets go of him before he is destroyed, and only then is the next client
        // called.
        stage_state().target.reset();
        destroy();
        call_next_client();
    }
};

// The bottle, shaking itself out of his hand. It notifies him when the cork goes.
class fatecard_704_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_704_item1"_kind;

private:
    void on_create() override {
        sprite = bottle;
        frame = 1;
        depth = depths::client - 1;
        velocity.y = 2;
    }

    void on_update() override {
        ramp(alpha, 0, 0.05);
        // Measured from the starting point, so the shaking never adds up to a drift.
        position.x = start.x + rng().integer(-8, 8);
        if (!ramp(dt_timer0_, 0, 3 * dt())) return;
        notify_all("hero_uniq33"_kind, 0);
        destroy();
    }

    double dt_timer0_ = 1;
};

class Beachcomber : public Visitor {
public:
    // Reads the flag while it still stands; on_create clears it, so one genie serves one
    // beachcomber.
    explicit Beachcomber(const ClientTemplate& pattern)
        : Visitor(pattern, genie_in_bottle() ? bottle_rattles : bottle_empty) {}

private:
    static constexpr int rubs_for_genie = 4;
    static constexpr int rubs_for_nothing = 9999;

    std::optional<PressZone> trick() const override {
        // Keeps the prompt away from an empty bottle, whose count starts at 9999, well above the
        // limit of 4.
        const bool hopeful = rubs_left_ > 0 && rubs_left_ <= rubs_for_genie;
        return hopeful ? std::optional(press_zone(Zone::hands)) : std::nullopt;
    }

    Gait gait() const override { return usual_gait; }

    void on_create() override {
        Visitor::on_create();
        if (std::exchange(genie_in_bottle(), false)) return;
        rubs_left_ = rubs_for_nothing;
        visit.end_badly();
    }

    bool press(Zone zone) override {
        if (zone != Zone::hands) return Visitor::press(zone);
        if (rubs_left_ > 0) rub_bottle();
        return false;
    }

    // His hands hold the bottle and nothing else.
    bool draws(Sign sign) const override { return draws_holding(sign, std::nullopt); }
    PullFuss fuss_over(Sign sign, bool /*taken_off*/) const override { return quiet_head(sign); }

    void rub_bottle() {
        reaper_acts();
        show_pull(piece::in_hands, *this, Pull::refused, bottle, 2);
        scrSoundPlay("sound_sign_booze"_sound);
        if (--rubs_left_ > 0) return;
        destroy_all(piece::in_hands);
        create<fatecard_704_item1>(position);
        say_row(reunion);
        visit.end_well();
    }

    void on_notify(int /*number*/) override {
        genie_is_out_ = true;
        genie_fog_.puff(position + beside).sprite = "s_magicfog4"_sprite;
    }

    void on_late_update() override {
        if (genie_is_out_) genie_fog_.fade_in(genie_alpha_);
    }

    void draw_extras(Canvas& canvas) const override {
        if (on_trapdoor()) return;
        // The last rub takes the count to 0, which stops this drawing as the loose bottle takes
        // its place.
        if (rubs_left_ > 0) canvas.sprite(bottle, position, {.angle = angle, .alpha = alpha});
        if (genie_is_out_)
            canvas.sprite(genie_body, position + beside,
                          {.scale = {-art_scale, art_scale}, .alpha = genie_alpha_});
    }

    int rubs_left_ = rubs_for_genie;
    bool genie_is_out_ = false;
    FogFade genie_fog_;
    double genie_alpha_ = 0;
};

constexpr ClientRow rows[] = {
    {"hero_uniq32", visitor.bound_for(Fate::heaven).without_signs().because(Explanation::innocent),
     behaving_as<Genie>},
    {"hero_uniq33", visitor, behaving_as<Beachcomber>},
};

} // namespace

void register_genie(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_704_item1>();
    add_after_scene(registry, "hero_uniq33_after"_kind, [] {
        return Epilogue{{{genie_body, 0, beside}, {"s_hero_uniq33"_sprite}},
                        visit.closing_line(good_epilogue, bad_epilogue)};
    });
}

} // namespace ossuvel
