#pragma once

#include "engine/instance.h"
#include "state/destination.h"

namespace ossuvel {

class DeskOccupant;
class Registry;

// A cabin that has left its elevator. It takes its rider out of the room and is removed with them.
class Cabin : public Instance {
public:
    void board(DeskOccupant& passenger);

    Handle<DeskOccupant> rider;

protected:
    void on_create() override;
    void vanish();
};

// Shoots up, then floats away in a beam of light.
class elevator_heaven_dead : public Cabin {
public:
    static constexpr Kind id = "elevator_heaven_dead"_kind;

    // In pixels a sixtieth of a second.
    double spd1 = 19;
    double spd2 = 5;

private:
    void on_update() override;

    bool floating_ = false;
};

Cabin& create_cabin(Destination door, Vec2 at);

// Lets a light fall on a rising cabin until it is out of view.
void shine_beam_on(Instance& cabin);

// Pieces of the hell shaft rain down past its elevator.
void throw_hell_debris();

void register_cabins(Registry& registry);

} // namespace ossuvel
