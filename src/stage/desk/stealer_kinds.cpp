// The stealers that hunt ordinary clients. They differ in their looks and little else.

#include "engine/registry.h"
#include "shell/leftovers.h"
#include "shell/prelude.h"
#include "stage/desk/stealer.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double trail_period = 0.2; // seconds

// The defaults describe a plain stealer, so register_stealers names just the fields in which a
// kind differs. Its designated initialisers must follow the order of the fields here, so moving a
// field means reordering those lists.
struct StealerLook {
    Sprite sprite;
    bool trail = false;
    double sway = 0;        // degrees
    double sway_pace = 600; // milliseconds a radian
    double least_alpha = 1; // below 1 it flickers
    double frame_speed = 0.125;
};

// One fading picture of a trail.
class stealer1_sh : public Instance {
public:
    static constexpr Kind id = "stealer1_sh"_kind;

private:
    // The alpha doubles as the lifetime: it counts down from 0.5 to nothing, so the picture fades
    // and is destroyed by the same step.
    void on_create() override { alpha = 0.5; }
    void on_update() override {
        if (count_down(alpha)) destroy();
    }
};

class stealer8_meat : public FallingPiece {
public:
    static constexpr Kind id = "stealer8_meat"_kind;

private:
    void on_create() override {
        sprite = "s_stealer8_meat"_sprite;
        depth = depths::client;
        velocity.y = 6;
        gravity = 0.3;
        // Two statements fix the order of the random draws, which C++ leaves open for the operands
        // of one product. A sign times 2 to 4 also keeps the spin away from zero.
        spin = rng().sign();
        spin *= rng().real(2, 4);
    }
};

class CommonStealer : public stealer_parent {
public:
    explicit CommonStealer(const StealerLook& look) : look_(look) {}

protected:
    void on_create() override {
        stealer_parent::on_create();
        animate(look_.sprite, look_.frame_speed);
    }

    void on_update() override {
        angle = look_.sway * clock_sine(look_.sway_pace);
        // The square adds between 0 and 1, so least_alpha is the floor: at 0.1 the alpha runs from
        // 0.1 to 1.1, while at 1 it never drops below full.
        alpha = look_.least_alpha + std::pow(clock_sine(300), 2);
        // The timer is tested before hunting(), so it also runs out for a stealer that has turned
        // away, which then leaves no more pictures. The base updates last, so a picture marks the
        // place held before this frame's move.
        if (look_.trail && count_down(next_trail_) && hunting()) leave_trail();
        stealer_parent::on_update();
    }

private:
    void leave_trail() {
        next_trail_ = trail_period;
        auto& picture = create<stealer1_sh>(position);
        picture.sprite = sprite;
        picture.frame = frame;
        // A greater depth lies farther back, so the picture stays behind its stealer.
        picture.depth = depth + 1;
    }

    StealerLook look_;
    double next_trail_ = trail_period;
};

class BurningStealer : public CommonStealer {
    using CommonStealer::CommonStealer;

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        Look fire = look();
        // The flames take over the stealer's own look except for the frame, which moves on by a
        // quarter at each draw, one picture in four draws.
        fire.frame = fire_frame_ += 0.25;
        canvas.sprite("s_stealer3_fire"_sprite, position, fire);
    }

    double fire_frame_ = 0;
};

// Cheated of its client, it dents a door on its way out, but never breaks one.
class VengefulStealer : public CommonStealer {
    using CommonStealer::CommonStealer;

    void on_create() override {
        CommonStealer::on_create();
        // Picked after the base has started the animation; this kind's frame_speed of 0 then
        // leaves the picked frame standing.
        frame = rng().integer(1);
    }

    void on_driven_off() override {
        if (!active(Card::vengeful_stealers)) return;
        int& health = stage_state().health[rng().pick(every<Destination>)];
        // A door at 2 drops to 1, but one at 1 or 0 stays as it is, and the pick is not repeated
        // for another door.
        if (health > 1) --health;
    }
};

class ButcherStealer : public CommonStealer {
    using CommonStealer::CommonStealer;

    void on_made_off() override { create<stealer8_meat>(position); }
};

class HookStealer : public CommonStealer {
    using CommonStealer::CommonStealer;

    void on_draw(Canvas& canvas) override {
        // Drawn before the body, which therefore covers it. The hook takes over the angle but not
        // the alpha.
        canvas.sprite("s_stealer9_hook"_sprite, position + Vec2{2, 4} * clock_sine(500), {.angle = angle});
        draw_self(canvas);
    }
};

template <class Stealer = CommonStealer>
void add_stealer(Registry& registry, Kind kind, StealerLook look) {
    // The look is captured by value because the factory outlives this call; each stealer then gets
    // a copy of its own.
    registry.add_kind(kind, stealer_parent::id, [look] { return std::make_unique<Stealer>(look); });
}

} // namespace

void register_stealers(Registry& registry) {
    registry.add_kind(stealer_parent::id);
    registry.add<stolen_client, stealer1_sh, stealer8_meat>();
    add_stealer(registry, "stealer1"_kind, {.sprite = "s_stealer1"_sprite, .trail = true});
    add_stealer(registry, "stealer2"_kind, {.sprite = "s_stealer2"_sprite, .least_alpha = 0});
    add_stealer<BurningStealer>(registry, "stealer3"_kind, {.sprite = "s_stealer3"_sprite});
    add_stealer(registry, "stealer4"_kind,
                {.sprite = "s_stealer4"_sprite, .trail = true, .sway = 10, .sway_pace = 200});
    add_stealer<VengefulStealer>(registry, "stealer5"_kind,
                                 {.sprite = "s_stealer5"_sprite, .trail = true, .frame_speed = 0});
    add_stealer(registry, "stealer7"_kind, {.sprite = "s_stealer7"_sprite, .sway = 5});
    add_stealer<ButcherStealer>(registry, "stealer8"_kind,
                                {.sprite = "s_stealer8"_sprite, .least_alpha = 0.1});
    add_stealer<HookStealer>(registry, "stealer9"_kind,
                             {.sprite = "s_stealer9"_sprite, .sway = 3, .frame_speed = 0.25});
}

} // namespace ossuvel
