/*
 * Sends game select's buttons away and brings the cabins back. A passenger handed to an elevator
 * waits until the cabin is home; then depart creates a separate departing cabin on the spot, while
 * the elevator jumps to the far end of its way and glides in again. The departing cabin moves
 * itself and its passenger and removes both at the edge of the room. The heaven elevator also
 * brings a new button along and times the hold on the screen.
 */
#include "frontend/select_elevators.h"

#include "engine/registry.h"
#include "frontend/slots.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "stage/cabins.h"
#include "stage/layout.h"

namespace ossuvel {
namespace {

constexpr double way_back = 1000;
constexpr double starting_speed = 19;

// Leaves the room with its passenger, and is removed with it.
class DepartingCabin : public Instance {
public:
    // The passenger goes one step of depth in front of its cabin.
    DepartingCabin(Sprite cabin, Instance& passenger) : parent_(passenger) {
        sprite = cabin;
        depth = office_depth::cabins;
        passenger.depth = depth - 1;
    }

protected:
    // Positive pixels lead down. The cabin's height alone decides when both are removed.
    void travel(double cabin_pixels, double passenger_pixels) {
        position.y += cabin_pixels;
        parent_->position.y += passenger_pixels;
        if (position.y > room_area.top && position.y < room_area.bottom) return;
        parent_->destroy();
        destroy();
    }

    Handle<Instance> parent_;
};

// Sinks a little, then falls off its chain.
class gameselect_hell_elev_dead : public DepartingCabin {
public:
    static constexpr Kind id = "gameselect_hell_elev_dead"_kind;

    using DepartingCabin::DepartingCabin;

private:
    // At 19 an update it stands 57 below its start after three, past the 50, and falls from then
    // on. Cabin and passenger turn opposite ways and drift apart by 2 pixels an update.
    void on_update() override {
        if (position.y <= start.y + 50) return travel(starting_speed, starting_speed);
        angle -= spin_;
        parent_->angle += spin_;
        travel(22, 20);
    }

    double spin_ = rng().pick({-1.0, -0.9, -0.8, -0.7, 0.7, 0.8, 0.9, 1.0});
};

// Shoots up, then floats away in a beam of light.
class gameselect_heaven_elev_dead : public DepartingCabin {
public:
    static constexpr Kind id = "gameselect_heaven_elev_dead"_kind;

    using DepartingCabin::DepartingCabin;

private:
    void on_update() override {
        // The flag latches, so the beam is created once.
        if (!floating_ && position.y < start.y - camera().top / 2) {
            floating_ = true;
            shine_beam_on(*this);
        }
        const double climb = floating_ ? 15 : starting_speed;
        travel(-climb, -climb);
    }

    bool floating_ = false;
};

} // namespace

ButtonElevator::ButtonElevator(Sprite cabin, double travel) : travel_(travel) {
    sprite = cabin;
    depth = depths::elevator;
}

// The heaven tackle runs on the same step, which keeps it in time with the cabin.
double ButtonElevator::glide_step() {
    return 2 * dt();
}

void ButtonElevator::on_update() {
    // depart reads the position, so it has to run before the cabin is moved to the far end below.
    // Emptying target_ makes each passenger leave once.
    if (target_ && !away()) {
        depart(*std::exchange(target_, {}));
        go_yy_ = 0;
    }
    // Reaching 1 ends away(), so the jolt is started once per arrival. Its phase then takes 15
    // updates to pi, where the sine is back at nothing.
    if (away() && ramp(go_yy_, 1, glide_step())) bounce_ = 0;
    ramp(bounce_, pi, pi / 15);
    // With travel 1 and a quarter of the way done, the cabin hangs 750 above its place; with -1,
    // 750 below.
    position.y = start.y - travel_ * way_back * (1 - go_yy_);
}

// While a slot's row of buttons is open the cabins wait dimmed, as their buttons do, so that the row's outer
// buttons, which reach over the cabins' cornices, stand out in front of them.
void ButtonElevator::draw_cabin(Canvas& canvas) const {
    // The pause alone would not do: the language picker and a departing button set the same one.
    const bool row_open = gase_reapernum() && frame_clock().gamepause == Pause::modal;
    constexpr Color waiting{120, 120, 128};
    canvas.sprite(sprite, jolted_position(), {.tint = row_open ? waiting : colors::white});
}

Vec2 ButtonElevator::jolted_position() const {
    return position + Vec2{0, travel_ * 10 * std::sin(bounce_)};
}

void gameselect_hell_elev::depart(Instance& passenger) {
    create<gameselect_hell_elev_dead>(position, sprite, passenger);
}

void gameselect_hell_elev::on_update() {
    ButtonElevator::on_update();
    if (away()) tackle_.run();
}

void gameselect_hell_elev::on_draw(Canvas& canvas) {
    tackle_.draw(canvas, start);
    draw_cabin(canvas);
}

// The language button ignores input until the hold is over and the old cabin has left the room.
bool gameselect_heaven_elev::idle() const {
    return !gase_heaven_langtimer_ && !ossuvel::exists<gameselect_heaven_elev_dead>();
}

// This runs in an update after carry_off, when change_to has already changed the language.
void gameselect_heaven_elev::depart(Instance& passenger) {
    create<gameselect_heaven_elev_dead>(position, sprite, passenger);
    gase_newheaven_target_ = create(passenger.kind(), position);
}

void gameselect_heaven_elev::on_update() {
    if (gase_heaven_langtimer_ && count_down(*gase_heaven_langtimer_)) {
        gase_heaven_langtimer_.reset();
        frame_clock().gamepause = Pause::running;
    }
    ButtonElevator::on_update();
    away() ? tackle_.run(glide_step()) : tackle_.stand();
    // Placed after the base update, so that the button follows this update's position, jolt
    // included.
    if (gase_newheaven_target_) gase_newheaven_target_->position = jolted_position();
}

void gameselect_heaven_elev::on_draw(Canvas& canvas) {
    tackle_.draw(canvas, start);
    draw_cabin(canvas);
}

void register_select_elevators(Registry& registry) {
    registry.add<gameselect_hell_elev, gameselect_heaven_elev>();
    registry.add<gameselect_hell_elev_dead, gameselect_heaven_elev_dead>();
}

} // namespace ossuvel
