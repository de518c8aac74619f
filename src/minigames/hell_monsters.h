#pragma once

#include "engine/instance.h"
#include "minigames/countdown_display.h"
#include "shell/controls.h"
#include "state/settings.h"

namespace ossuvel {

class hellstage_client;
class Registry;

void register_hell_monsters(Registry& registry);

// If both monsters are stuffed at once, both get over it.
void relieve_stuffed_monsters();

// A head behind the conveyor that eats whoever passes when it is told to. Fed too often, it stays shut.
class hellstage_monster1 : public Instance {
public:
    static constexpr Kind id = "hellstage_monster1"_kind;
    enum class Side { left, right };

    explicit hellstage_monster1(Side side);

    bool is_left() const { return side_ == Side::left; }
    bool ready() const { return mouth_eat_ == Mouth::ready; }
    bool stuffed() const { return feed_ > fullness_limit; }
    // Whom a press would catch.
    hellstage_client* prey() const;

    void swallow(hellstage_client& being);
    void relieve();
    // Its jaws are in front of the conveyor, so an instance of their own calls this.
    void draw_jaws(Canvas& canvas) const;

private:
    enum class Mouth { ready, swallowing, stuffed, reopening };
    static constexpr double fullness_limit = 3;

    void on_create() override;
    void on_timer(int) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    Binding key() const { return is_left() ? Binding::left : Binding::right; }
    Pad button() const { return is_left() ? Pad::x : Pad::a; }
    bool take_order();
    void work_jaw();
    void draw_eye(Canvas& canvas, Vec2 at) const;
    void draw_countdown(Canvas& canvas) const;

    Side side_;
    Mouth mouth_eat_ = Mouth::ready;
    Handle<hellstage_client> mouth_targ_; // who is in its mouth
    double feed_ = 0;       // its fullness: one for each swallow, and half a one less each second
    double jaw_travel_ = 0; // upwards, in pixels
    CountdownDisplay clock_;
};

} // namespace ossuvel
