/*
 * Moves the cabins that carry visitors off, with the beam and debris that go with them.
 * create_cabin() picks the kind by destination, board() ties a passenger to the cabin, and from
 * then on each cabin's update moves its rider too, until vanish() removes both.
 */
#include "stage/cabins.h"

#include <utility>

#include "clients/desk_occupant.h"
#include "engine/registry.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "stage/elevators.h"
#include "stage/layout.h"

namespace ossuvel {
namespace {

// Sinks a little, then falls off its chain and tips its rider out.
class elevator_hell_dead : public Cabin {
public:
    static constexpr Kind id = "elevator_hell_dead"_kind;

private:
    static constexpr double sink_depth = 50;
    static constexpr double sink_speed = 19;
    static constexpr double fall_speed = 22;
    static constexpr double rider_fall_speed = 20;

    void on_update() override {
        // The check comes before the step, so the cabin overshoots: from its start it sinks to 19,
        // 38 and 57, and falls from the fourth update on.
        if (position.y <= start.y + sink_depth) {
            sink();
        } else {
            fall();
        }
        if (position.y >= room_area.bottom) vanish();
    }

    void sink() {
        position.y += sink_speed;
        if (rider) rider->position.y += sink_speed;
    }

    void fall() {
        // The old velocity is zero only in the first update of the fall, so the rider is spilled
        // once.
        const bool just_snapped = std::exchange(velocity.y, fall_speed) == 0;
        angle -= spin_direction_ * spin_speed_;
        if (!rider) return;
        if (just_snapped) rider->spill(spin_direction_, spin_speed_);
        // Slower than the cabin, which drops away from under the rider, while the two turn
        // opposite ways.
        rider->velocity.y = rider_fall_speed;
        rider->angle += spin_direction_ * spin_speed_;
    }

    int spin_direction_ = rng().sign();
    double spin_speed_ = rng().pick({0.7, 0.8, 0.9, 1.0});
};

class elevator_heaven_beam : public Instance {
public:
    static constexpr Kind id = "elevator_heaven_beam"_kind;
    // The rider gets the cabin's depth less 1, so the cabin lies between beam and rider.
    explicit elevator_heaven_beam(Instance& cabin) : cabin_(cabin) { depth = cabin.depth + 1; }

private:
    static constexpr double top = 500;

    void on_update() override {
        // The handle is tested first, because the cabin may be gone before the beam.
        if (!cabin_ || cabin_->position.y <= camera().top) return destroy();
        position = cabin_->position;
        // The foot runs down 100 an update until it meets the cabin, then follows it; only then
        // does the beam widen. At full spread it reaches from 120 left of the cabin to 130 right
        // of it.
        foot_ = std::min(foot_ + 100, position.y);
        if (reached(foot_, position.y)) ramp(spread_, 60, 5 * sixtieths());
    }

    void on_draw(Canvas& canvas) override {
        if (foot_ > top)
            canvas.rectangle({position.x - 60 - spread_, top, position.x + 70 + spread_, foot_},
                             colors::white, 0.2);
    }

    Handle<Instance> cabin_;
    double foot_ = 0;
    double spread_ = 0;
};

class elevator_hell_pieces : public Instance {
public:
    static constexpr Kind id = "elevator_hell_pieces"_kind;

private:
    void on_create() override {
        sprite = "s_elevator_hell_pieces"_sprite;
        depth = office_depth::debris;
        velocity.y = rng().real(10, 16);
    }

    void on_update() override {
        angle += spin_;
        if (position.y >= camera().bottom + 100) destroy();
    }

    double spin_ = rng().real(1, 4) * rng().sign();
};

} // namespace

// The height is left as it is: the cabins move the rider by the same steps as themselves, so any
// offset between them lasts.
void Cabin::board(DeskOccupant& passenger) {
    rider = passenger;
    passenger.position.x = position.x;
    passenger.angle = 0;
    passenger.depth = depth - 1;
}

void Cabin::on_create() {
    depth = office_depth::cabins;
}

void Cabin::vanish() {
    if (rider) rider->destroy();
    destroy();
}

void elevator_heaven_dead::on_update() {
    // The flag makes this happen once, so one cabin gets one beam from here. With the camera's top
    // at 200, it happens more than 100 above the start.
    if (!floating_ && position.y < start.y - camera().top / 2) {
        floating_ = true;
        shine_beam_on(*this);
    }
    const double climb = (floating_ ? spd2 : spd1) * sixtieths();
    position.y -= climb;
    // board() gave both the same x and the cabin climbs straight up, so a different x means that
    // something else moved the rider, who is then no longer lifted.
    const bool knocked_out_of_cabin = floating_ && rider && rider->position.x != position.x;
    if (rider && !knocked_out_of_cabin) rider->position.y -= climb;
    if (position.y <= 0) vanish();
}

Cabin& create_cabin(Destination door, Vec2 at) {
    if (door == Destination::hell) return create<elevator_hell_dead>(at);
    return create<elevator_heaven_dead>(at);
}

void shine_beam_on(Instance& cabin) {
    create<elevator_heaven_beam>(cabin.position, cabin);
}

void throw_hell_debris() {
    constexpr std::array<Vec2, 4> offsets{{{-40, -150}, {-120, -100}, {40, -200}, {120, -100}}};
    // Shuffled rather than picked, so that each of the four frames appears once, at a random
    // offset.
    std::array frames{0, 1, 2, 3};
    rng().shuffle(frames);
    const Vec2 shaft_top{elevator_to(Destination::hell).position.x, camera().top};
    for (std::size_t piece = 0; piece < offsets.size(); ++piece)
        create<elevator_hell_pieces>(shaft_top + offsets[piece]).frame = frames[piece];
}

void register_cabins(Registry& registry) {
    registry.add<elevator_hell_dead, elevator_heaven_dead, elevator_heaven_beam, elevator_hell_pieces>();
}

} // namespace ossuvel
