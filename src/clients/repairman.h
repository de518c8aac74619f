#pragma once

#include "clients/desk_occupant.h"

namespace ossuvel {

// The repairman ("lifter"). He comes for a broken elevator, mends it and rides off in it. Create him while
// its health is still 0. He is no client: nobody can judge, cage or steal him.
class hero_lifter : public DeskOccupant {
public:
    static constexpr Kind id = "hero_lifter"_kind;

private:
    void on_create() override;
    void on_update() override;
    Gait gait() const override { return {usual_gait.speed, 5}; }
    void repair();

    double dt_timer0_ = 1.5; // seconds of work left
};

} // namespace ossuvel
