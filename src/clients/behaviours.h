#pragma once

// The clients who do more than stand there.

#include "clients/hero_parent.h"

namespace ossuvel {

// Dashes into heaven, deserved or not, a few seconds after being fully seen.
class Runner : public hero_parent {
public:
    explicit Runner(const ClientTemplate& pattern, double seconds = 3)
        : hero_parent(pattern), dt_timer0_(seconds) {}

    std::optional<double> countdown() const override { return p_wherego ? std::nullopt : dt_timer0_; }

protected:
    void on_update() override;

private:
    std::optional<double> dt_timer0_; // seconds to the dash; none once it is made
};

// A runner who rides the way to heaven, and needs both hands for it.
class Cyclist : public Runner {
public:
    using Runner::Runner;

private:
    void on_update() override;
    Gait gait() const override;
    bool draws(Sign sign) const override;
};

// A runner with a claw for a hand, who scuttles and clicks without a rest.
class Crab : public Runner {
public:
    explicit Crab(const ClientTemplate& pattern) : Runner(pattern, 3.5) {}

    PressZone press_zone(Zone zone) const override;

private:
    void on_create() override;
    void on_update() override;
    Wardrobe choose_wardrobe() override;
    Kind piece_for(Sign sign) const override;
    Vec2 place_on_plate() const override { return {20, -10}; }
    Vec2 sway() const override;
};

class Cupid : public hero_parent {
public:
    using hero_parent::hero_parent;

private:
    Vec2 sway() const override;
};

// Makes the lights go out once a second, and stands in another pose when they come back.
class Flickerer : public hero_parent {
public:
    using hero_parent::hero_parent;

protected:
    virtual void move_in_the_dark() {}

private:
    void on_early_update() override;

    double blinktimer_ = 3; // seconds to the next blackout
};

// Comes a step closer in each blackout. The day is lost if she reaches the Reaper.
class Creeper : public Flickerer {
public:
    using Flickerer::Flickerer;

private:
    void move_in_the_dark() override;
};

// One of the pools of blood, for a body that has no sign table.
Sprite any_floor_blood();

} // namespace ossuvel
