#pragma once

#include "clients/desk_occupant.h"

namespace ossuvel {

class Registry;

// Flies in from the left and carries the client off, unless a verdict comes first. A stealer that gives
// itself a vertical speed drops out of the hunt.
class stealer_parent : public Instance {
public:
    static constexpr Kind id = "stealer_parent"_kind;

    Handle<DeskOccupant> parent; // whom it hunts: whoever was at the desk when it was created
    bool caught = false;

protected:
    void on_create() override;
    void on_update() override;

    bool hunting() const { return velocity.y == 0; }
    virtual void on_driven_off() {}
    virtual void on_made_off() {}

private:
    void hunt();
    void approach();
    void fly_off();
    void grab();
    void depart();

    double lerpdist_ = 0; // the share of the way to the desk
    double p_angle_ = 0;  // the phase of the carried client's swing, in degrees
};

// A stolen client is still rising when its stealer has gone. This removes it once it is out of view.
class stolen_client : public Instance {
public:
    static constexpr Kind id = "stolen_client"_kind;

    Handle<DeskOccupant> client;

private:
    void on_update() override;
};

void register_stealers(Registry& registry);

} // namespace ossuvel
