#pragma once

#include "clients/desk_occupant.h"

namespace ossuvel {

enum class Ingredient { food, rubbish, cursed };

// Something that falls towards the boiler.
class BoilerItem : public Instance {
public:
    static constexpr Kind id = "item_eventhung"_kind;

    BoilerItem(Ingredient what, bool lastitem) : what_(what), lastitem_(lastitem) {}

    Ingredient what() const { return what_; }
    bool falling() const { return state_ == State::falling; }

private:
    enum class State { falling, bounced, caught };

    void on_create() override;
    void on_update() override;
    void on_collisions() override;
    void bounce();

    Ingredient what_;
    bool lastitem_;
    State state_ = State::falling;
    int dir_ = 1; // in which it turns
};

// Hunger's pot. The player lifts its lid for food and shuts it on all else; then it judges itself.
class boiler_eventhung : public DeskOccupant {
public:
    static constexpr Kind id = "boiler_eventhung"_kind;

    static int food_in_plan();

    bool catching() const { return phase_ == Phase::catching; }
    bool is_open() const { return open_; }

    void take_in(Ingredient what) { ++(what == Ingredient::food ? hp_food_ : hp_notfood_); }
    void stop_catching();
    void curse();

private:
    enum class Phase { catching, full, speaking, judged };
    enum class Meal { perfect, passable, spoilt, meagre }; // in the order of the cook's lines

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    bool takes_verdicts() const override { return phase_ == Phase::judged; }

    bool work_lid();
    Meal meal() const;
    bool went_well() const { return meal() <= Meal::passable; }
    void taste();
    void judge();

    Phase phase_ = Phase::catching;
    bool open_ = false;
    bool cursed_ = false;
    double open_timer_ = 0; // seconds until the lid can be worked again
    double until_verdict_ = 2;
    double lid_angle_ = 2;
    double until_rattle_ = 0;
    int hp_food_ = 0; // caught
    int hp_notfood_ = 0;
};

} // namespace ossuvel
