#pragma once

#include <array>

#include "engine/instance.h"
#include "state/destination.h"

namespace ossuvel {

class DeskOccupant;

inline constexpr std::array elevator_doors{Destination::hell, Destination::heaven};

constexpr bool has_elevator(Destination door) {
    return door != Destination::purgatory;
}

// A shaft with an endless supply of cabins. When one leaves, the elevator jumps out of sight and glides back
// with the next, the faster the healthier its door is.
class Elevator : public Instance {
public:
    // The cabin waits, and nobody is on the way to it.
    bool is_free() const;
    // Once its rider has walked in, leaves and asks for the next client.
    void leave_once_boarded();
    void leave(DeskOccupant* rider = nullptr);

    bool go = false; // away, or on the way back

protected:
    explicit Elevator(Destination door) : door_(door) {}

    int health() const;
    virtual void run_tackle() = 0;
    virtual void draw_tackle(Canvas& canvas) const = 0;

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void come_back();
    void keep_words_off_the_skull() const;

    Destination door_;
    double go_yy_ = 0;   // how much of the way back lies behind it
    double bounce_ = pi; // the phase of the jolt on arrival
};

// The rails, ropes and counterweight ("protivoves") of a shaft, for every room that has one. They run while
// the cabin is away, and are drawn from the point at which it rests.
class HellTackle {
public:
    void run();
    void draw(Canvas& canvas, Vec2 rest) const;

private:
    bool protivoves_rising_ = false;
    double protivoves_drop_ = 0;
    double protivoves_angle_ = 0;
};

class HeavenTackle {
public:
    // With no cabin coming, the rope stops once the counterweight has slid by.
    void run(double slide_step, bool cabin_coming = true);
    void stand() { protivoves_slide_ = 0; }
    void draw(Canvas& canvas, Vec2 rest) const;

private:
    double tross_scroll_ = 0; // "tross": the rope
    double protivoves_slide_ = 0;
};

// The horned skull on the roof of the hell cabin that stands at `cabin`: the stage's emblem of hell.
Rect skull_on_the_roof(Vec2 cabin);
// The rope and the counterweight's line of the hell shaft whose cabin rests at `rest`, from the top of the
// world down to the skull.
Rect rope_above_the_roof(Vec2 rest);

class elevator_hell : public Elevator {
public:
    static constexpr Kind id = "elevator_hell"_kind;
    elevator_hell() : Elevator(Destination::hell) {}

private:
    void run_tackle() override;
    void draw_tackle(Canvas& canvas) const override { tackle_.draw(canvas, start); }

    HellTackle tackle_;
};

class elevator_heaven : public Elevator {
public:
    static constexpr Kind id = "elevator_heaven"_kind;
    elevator_heaven() : Elevator(Destination::heaven) {}

private:
    void run_tackle() override;
    void draw_tackle(Canvas& canvas) const override { tackle_.draw(canvas, start); }

    HeavenTackle tackle_;
};

// The door must have one, and the stage must be running.
Elevator& elevator_to(Destination door);

// The rails and ropes of a shaft whose cabin rests at that point, for every room that has one.
void draw_hell_shaft(Canvas& canvas, Vec2 rest);
void draw_heaven_shaft(Canvas& canvas, Vec2 rest, double scroll);

} // namespace ossuvel
