// A hired gun with one bullet left, for whoever is riding up to heaven.

#include "stage/cabins.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Gives a client one shot at a fixed point on the stage. Pressing the gun fires it and looks for a
// client at that point: a hit hands the victim to a separate object that flings him away, adds
// skulls and records the good ending, while a miss records the bad one. The frame doubles as the
// state of the gun, and two timers play out the smoke.
constexpr Visit visit{"uniq22", Achievement::castle};
enum Row { fired = 315, good_epilogue, bad_epilogue };

constexpr Vec2 point_of_aim{1360, 680};
constexpr double gun_from_x = 10; // left of it, his hands hold a sign like anybody's

// Flings the victim out of the cabin.
class fatecard_400_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_400_trigger"_kind;

    // Takes the victim through the constructor because on_create already needs him.
    explicit fatecard_400_trigger(Instance& victim) : parent_(victim) {}

private:
    void on_create() override { parent_->velocity = {static_cast<double>(rng().integer(12, 15)), -5}; }

    void on_update() override {
        constexpr double out_of_sight = 500;
        if (!parent_) return destroy();
        parent_->angle += 1;
        parent_->velocity.y += FallingPiece::usual_gravity;
        // Destroying the victim empties the handle, and the next update then removes this object
        // too.
        if (parent_->position.y >= camera().bottom + out_of_sight) parent_->destroy();
    }

    Handle<Instance> parent_;
};

class Gunman : public StoryClient {
    using StoryClient::StoryClient;

    enum Frame { aiming, recoiling, smoking };
    enum Timer { smoke_rises, smoke_clears };
    static constexpr int frames_a_step = 12;

    std::optional<PressZone> trick() const override {
        // Only frame 0 offers the shot. Firing sets frame 1 and the timers move between 2 and 1,
        // so nothing here brings the offer back.
        return whole(frame) == aiming ? std::optional(PressZone{{gun_from_x, 104, 100, 210}, Pad::b})
                                      : std::nullopt;
    }

    PressZone press_zone(Zone zone) const override {
        PressZone usual = StoryClient::press_zone(zone);
        // Ends the hands zone where the gun's begins, so a single press does not both fire and
        // pull at a sign.
        if (zone == Zone::hands) usual.box.right = gun_from_x;
        return usual;
    }

    Gait gait() const override { return usual_gait; }

    // Of what a hand can hold, his shows the gun alone; what else it holds still comes off.
    bool draws(Sign sign) const override { return draws_holding(sign, Sign::weapon); }
    PullFuss fuss_over(Sign sign, bool /*taken_off*/) const override { return quiet_head(sign); }

    void on_create() override {
        for (elevator_heaven_dead& cabin : each<elevator_heaven_dead>()) {
            cabin.spd1 = 5;
            cabin.spd2 = 3;
        }
        StoryClient::on_create();
    }

    void on_update() override {
        feel_pointer_on_body();
        StoryClient::on_update();
    }

    void on_late_update() override {
        if (trick_played()) fire();
    }

    void fire() {
        frame = recoiling;
        start_timer(smoke_rises, frames_a_step);
        // With 12 to a step, the smoke shows from 12 to 24 after the shot, and then the recoil
        // frame returns and stays.
        start_timer(smoke_clears, 2 * frames_a_step);
        scrSoundPlay("sound_uniq22_shot"_sound);
        say_row(fired);

        Instance* victim = instance_at(hero_parent::id, point_of_aim);
        if (!victim) return visit.end_badly();
        create<fatecard_400_trigger>({}, *victim);
        create<effect_screenshake2>();
        onstage().onstage_b2skulls += fate_cards().gunman.skulls;
        visit.end_well();
    }

    void on_timer(int timer) override { frame = timer == smoke_rises ? smoking : recoiling; }
};

constexpr ClientRow rows[] = {
    {"hero_uniq22", damned_visitor.because(Explanation::kept_weapon), behaving_as<Gunman>},
};

} // namespace

void register_gunman(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_400_trigger>();
    add_after_scene(registry, "hero_uniq22_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq22"_sprite}}, visit.closing_line(good_epilogue, bad_epilogue)};
    });
}

} // namespace ossuvel
