/*
 * Runs the yaks that charge the slayer and the short-lived pictures a kill leaves behind. On each
 * update a yak steps towards her and reads striking() to decide whether it is cut down or calls
 * lose(). A cut yak raises her count, spawns a blink, two halves and a slash, then destroys
 * itself. Yaks and blinks vanish once their handle to her is empty.
 */
#include "uniques/yaks.h"

#include "engine/registry.h"
#include "shell/leftovers.h"
#include "shell/prelude.h"
#include "uniques/yak_fight.h"

namespace ossuvel {
namespace {

constexpr Kind slash_kind = "hero_uniq9_yakslash"_kind;
constexpr double trampling_distance = 50;

// The slayer's outline, lit up by a strike that landed.
class hero_uniq9_blink : public Instance {
public:
    static constexpr Kind id = "hero_uniq9_blink"_kind;

    explicit hero_uniq9_blink(YakSlayer& slayer) : slayer_(slayer) {
        sprite = "s_hero_uniq9_blink"_sprite;
        frame = slayer.frame;
        depth = slayer.depth - 1;
    }

private:
    void on_update() override {
        // The handle is tested before it is used, and the fade advances only while the strike
        // lasts.
        if (!slayer_ || !slayer_->striking() || ramp(alpha, 0, 5 * dt())) return destroy();
        angle = slayer_->angle;
    }

    Handle<YakSlayer> slayer_;
};

// One half of a yak, which flies on a little off its course.
class hero_uniq9_yakdead : public Instance {
public:
    static constexpr Kind id = "hero_uniq9_yakdead"_kind;

    hero_uniq9_yakdead(const Instance& yak, int half, Vec2 flight) {
        sprite = yak.sprite;
        frame = half;
        angle = yak.angle;
        scale = yak.scale;
        depth = yak.depth;
        velocity = flight;
        // Alpha doubles as the lifetime that on_update counts down.
        alpha = 1.5;
    }

private:
    void on_update() override {
        if (count_down(alpha)) destroy();
    }
};

class hero_uniq9_yak : public Instance {
public:
    static constexpr Kind id = yak_kind;

    explicit hero_uniq9_yak(YakSlayer& slayer) : slayer_(slayer) {}

private:
    void on_create() override {
        sprite =
            rng().pick({"s_hero_uniq9_yak1"_sprite, "s_hero_uniq9_yak2"_sprite, "s_hero_uniq9_yak3"_sprite});
        depth = depths::client - 2;
    }

    void on_update() override {
        if (!slayer_) return destroy();
        const Vec2 goal = slayer_->position;
        angle = direction(position, goal);
        if (position.x > goal.x) scale.y = -art_scale;
        position += polar(spd_, angle);

        const double gap = distance(position, goal);
        // A strike outranks trampling: at a gap of 70 a yak falls during a strike and otherwise
        // runs on; at 40 it falls or she loses.
        if (slayer_->striking()) {
            if (gap <= cleaver_reach) fall_apart();
        } else if (gap <= trampling_distance) {
            slayer_->lose();
        }
    }

    void fall_apart() {
        constexpr double parting = 6; // degrees
        slayer_->count_slain_yak();
        scrSoundPlay("sound_uniq9_yak"_sound, rng().real(0.85, 1.2));
        create<hero_uniq9_blink>(slayer_->position, *slayer_);
        // The upper half veers up, whichever way the yak faces.
        const double up = std::copysign(parting, scale.y);
        // Running right at angle 0, the halves leave at 6 and -6 degrees; running left at 180, the
        // negative scale makes them 174 and 186.
        create<hero_uniq9_yakdead>(position, *this, 1, polar(spd_, angle + up));
        create<hero_uniq9_yakdead>(position, *this, 2, polar(spd_, angle - up));

        Instance& slash = *create(slash_kind, position);
        slash.angle = angle - 45;
        slash.velocity = polar(spd_, angle);
        slash.depth = depth - 1;
        destroy();
    }

    Handle<YakSlayer> slayer_;
    // Drawn once per yak; its halves and slash keep the same speed.
    double spd_ = rng().real(12, 16); // pixels a frame
};

} // namespace

void send_yak_at(YakSlayer& slayer, Vec2 from) {
    create<hero_uniq9_yak>(from, slayer);
}

void register_yaks(Registry& registry) {
    registry.add<hero_uniq9_yak, hero_uniq9_yakdead, hero_uniq9_blink>();
    // The slash has no class here, so fall_apart() creates it by kind.
    add_one_shot(registry, slash_kind, "s_hero_uniq9_yakslash"_sprite, 0.5);
}

} // namespace ossuvel
