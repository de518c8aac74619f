#pragma once

#include "engine/instance.h"
#include "shell/controls.h"
#include "stage/desk/countdown.h"

namespace ossuvel {

// The mark that circles over the pinata and waits for one shot.
class fatecard_403_item2 : public Instance {
public:
    static constexpr Kind id = "fatecard_403_item2"_kind;

    explicit fatecard_403_item2(double speed) : speed_(speed) {}

    bool awaits_shot() const { return !popadanie_; }
    // The pad's button that hits just now, if any does.
    std::optional<Pad> prompt() const;
    void settle();

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    std::optional<bool> take_shot() const;

    double speed_;
    Pad button_ = Pad::a;
    double prompt_cycle_ = 4;
    int age_ = 0;                   // frames
    std::optional<bool> popadanie_; // "hit"; none until the shot
    std::optional<double> since_impact_;
    bool settled_ = false;
};

// Sheds more skulls with each of six hits, and leaves at the first miss.
class fatecard_403_item1 : public Instance, public DeskCountdown {
public:
    static constexpr Kind id = "fatecard_403_item1"_kind;

    std::optional<double> seconds_left() const override;
    void shed_skulls();
    void count_hit();
    void leave() { state_ = State::leaving; }

private:
    enum class State { dropping, hovering, leaving };
    static constexpr int hits_to_break = 6;

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void raise_mark() const;
    void hover();
    void rise();

    State state_ = State::dropping;
    int hits_ = 0;
    double seconds_left_ = 0;
    double shake_ = 0;
};

} // namespace ossuvel
