#pragma once

// Game select's two elevators, which carry its buttons off.

#include "stage/elevators.h"

namespace ossuvel {

class Registry;

// Sends its cabin off with a passenger, and glides back with the next in half a second.
class ButtonElevator : public Instance {
public:
    void carry_off(Instance& passenger) { target_ = passenger; }

protected:
    // `travel` is 1 for a shaft that leads down, and -1 for one that leads up.
    ButtonElevator(Sprite cabin, double travel);

    virtual void depart(Instance& passenger) = 0;
    void on_update() override;
    void draw_cabin(Canvas& canvas) const;
    Vec2 jolted_position() const;
    bool away() const { return go_yy_ < 1; }
    static double glide_step();

private:
    double travel_;
    Handle<Instance> target_;
    double go_yy_ = 1;   // how much of the way back lies behind it
    double bounce_ = pi; // the phase of the jolt on arrival
};

class gameselect_hell_elev : public ButtonElevator {
public:
    static constexpr Kind id = "gameselect_hell_elev"_kind;

    gameselect_hell_elev() : ButtonElevator("s_gameselect_elevator_hell"_sprite, 1) {}

private:
    void depart(Instance& passenger) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    HellTackle tackle_;
};

// Its next cabin brings a new button of the passenger's kind.
class gameselect_heaven_elev : public ButtonElevator {
public:
    static constexpr Kind id = "gameselect_heaven_elev"_kind;

    gameselect_heaven_elev() : ButtonElevator("s_elevator_heaven"_sprite, -1) {}

    void release_screen_after(double seconds) { gase_heaven_langtimer_ = seconds; }
    bool idle() const;

private:
    void depart(Instance& passenger) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    HeavenTackle tackle_;
    Handle<Instance> gase_newheaven_target_;
    std::optional<double> gase_heaven_langtimer_;
};

void register_select_elevators(Registry& registry);

} // namespace ossuvel
