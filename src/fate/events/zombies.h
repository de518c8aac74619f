#pragma once

#include "engine/instance.h"

namespace ossuvel {

// The grave that the zombies climb out of, and the bar by which the Reaper times his shots at them.
class fatecard_714_grave : public Instance {
public:
    static constexpr Kind id = "fatecard_714_grave"_kind;

    // A shot fired now would bring one down.
    bool on_target() const;
    void be_overrun() { status_ = Status::overrun; }

private:
    enum class Status { dropping, shooting, overrun };
    static constexpr double window_width = 20;

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void drop();
    bool can_shoot() const;
    void shoot();
    void raise_zombies();
    void be_cleared();

    Status status_ = Status::dropping;
    int shotammo_ = 0;
    int zombiecount_ = 0; // still to come
    double until_zombie_ = 2;
    double cursor_ = 0; // on the bar, from 0 to 100
    double window_ = 0; // where the red stretch begins
};

} // namespace ossuvel
