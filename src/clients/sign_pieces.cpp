#include "clients/sign_pieces.h"

#include "engine/registry.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

// How a removed sign leaves. One that travels nowhere fades, as a refused one does; a refused one also
// shakes its head at the press.
struct Departure {
    Kind kind;
    Vec2 travel;
    double hold_seconds = 0; // at the end of its way
    bool shakes = false;
};

constexpr Vec2 up{0, -50};
constexpr Vec2 down{0, 50};
constexpr Vec2 aside{50, 0};

constexpr Departure departures[] = {
    {piece::hat, up, 0.2},     {piece::on_head, up, 0.2},    {piece::glasses, aside, 0.2},
    {piece::mask, aside, 0.2}, {piece::in_hands, down, 0.5}, {piece::in_claw, up, 0.5},
    {piece::bodyblood, {}},    {piece::floorblood, {}},
};

class PulledSign : public Instance {
public:
    PulledSign(DeskOccupant& owner, Departure departure) : owner_(owner), departure_(departure) {}

private:
    void on_update() override {
        constexpr double degrees_per_frame = 6;
        if (!owner_ || owner_->hp <= 0) return leave();

        const bool arrived = ramp(phase_, 90, degrees_per_frame);
        position = start + departure_.travel * sin_degrees(phase_);
        if (departure_.shakes) return shake(arrived);
        if (departure_.travel == Vec2{}) alpha = 1 - sin_degrees(phase_);
        if (arrived && count_down(departure_.hold_seconds)) destroy();
    }

    // The sign shakes its head at the press: for two thirds of the refusal the ghost, whole and flashing,
    // stands in for the sign and swings to one side, the other and back, each swing smaller than the last;
    // then it rests on the sign and fades off it.
    void shake(bool arrived) {
        constexpr double reach = 32;    // eight art pixels
        constexpr double swinging = 60; // degrees of the phase
        constexpr double swings = 9;    // degrees of the swing a degree of the phase: one and a half
        const bool swings_on = phase_ < swinging;
        if (swings_on) position.x += reach * sin_degrees(phase_ * swings) * (1 - phase_ / swinging);
        alpha = swings_on ? 1 : (90 - phase_) / (90 - swinging);
        if (owner_) owner_->shaken_sign = swings_on ? sprite : Sprite{};
        if (arrived) leave();
    }

    void leave() {
        if (departure_.shakes && owner_ && owner_->shaken_sign == sprite) owner_->shaken_sign = {};
        destroy();
    }

    Handle<DeskOccupant> owner_;
    Departure departure_;
    double phase_ = 0; // degrees along a quarter sine
};

class TumblingSign : public Instance {
public:
    double spin = 0; // degrees a frame

private:
    void on_update() override {
        constexpr double reach = 200; // no sign lies farther from its origin
        angle += spin;
        if (!camera().grown(reach).contains(position)) destroy();
    }
};

struct Tumbler {
    Sign sign;
    Kind kind;
};

constexpr Kind dropped_from_hand = "sign_inhands_dead"_kind;
constexpr Tumbler head_tumblers[] = {{Sign::hat, "equip_hats_dead"_kind},
                                     {Sign::glasses, "equip_glasses_dead"_kind},
                                     {Sign::inhead, "equip_inhead_dead"_kind}};

TumblingSign& throw_off(WornSign& sign, Kind kind, const Instance& owner, double least_speed) {
    auto& thrown = create_as<TumblingSign>(kind, owner.position);
    thrown.sprite = sign.sprite;
    thrown.depth = owner.depth - 1;
    thrown.velocity.y = least_speed + rng().real(2);
    sign.value = SignState::removed;
    return thrown;
}

} // namespace

void show_pull(Kind kind, DeskOccupant& owner, Pull pull, Sprite sprite, int frame, Vec2 offset) {
    const Departure departure = pull == Pull::removed ? *std::ranges::find(departures, kind, &Departure::kind)
                                                      : Departure{kind, {}, 0, true};
    auto& pulled = create_as<PulledSign>(kind, owner.position + offset, owner, departure);
    pulled.sprite = sprite;
    pulled.frame = frame;
    pulled.depth = owner.depth - 1;
}

void throw_off_signs(Signs& signs, const Instance& owner, int spin_direction, double spin_speed) {
    constexpr double hand_item_speed = 15;
    constexpr double head_item_speed = 17;

    // Nobody lets go of their money, not even now.
    if (const auto held = signs.in_hand(); held && held != Sign::wealth && signs[*held].removable())
        throw_off(signs[*held], dropped_from_hand, owner, hand_item_speed).frame = 1;

    for (const auto& [sign, kind] : head_tumblers) {
        if (!signs[sign].removable()) continue;
        TumblingSign& thrown = throw_off(signs[sign], kind, owner, head_item_speed);
        thrown.spin = rng().sign() * spin_direction * spin_speed;
        thrown.spin *= rng().integer(2, 4);
    }
}

void register_sign_pieces(Registry& registry) {
    for (const Departure& departure : departures) registry.add_kind(departure.kind);
    for (const Tumbler& tumbler : head_tumblers) registry.add_kind(tumbler.kind);
    registry.add_kind(dropped_from_hand);
}

} // namespace ossuvel
