#pragma once

#include "engine/instance.h"

namespace ossuvel {

// A cage that drops onto the place where it was created and breaks at the end of the third hit's rattle.
class DroppingCage : public Instance {
public:
    // Shakes the cage without harming it.
    void rattle() { shake = true; }

    int hp = 3;      // hits still needed
    double dist = 1; // the share of the drop still to fall
    bool shake = false;

protected:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    virtual void on_hit(Vec2 /*at*/) {}
    virtual void on_broken() {}

private:
    void fall();
    void keep_rattling();
    void take_hits();
    void break_open();

    double next_jump_ = 0.02; // seconds
    double rattled_for_ = 0;
};

// Drops over a client and blocks every verdict until the player has broken it. Notification 0 rattles it.
class penalty_cage : public DroppingCage {
public:
    static constexpr Kind id = "penalty_cage"_kind;

private:
    void on_notify(int /*number*/) override { rattle(); }
    void on_hit(Vec2 at) override;
};

// The broken cage, hauled away on its chain.
class penalty_cage_dead : public Instance {
public:
    static constexpr Kind id = "penalty_cage_dead"_kind;

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    double dist_ = 1; // the share of the lift still to go
};

} // namespace ossuvel
