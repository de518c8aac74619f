#pragma once

#include "engine/instance.h"

// Flashes, fades, pulses and shakes. Each runs by itself once created: create<effect_screenwhite>().

namespace ossuvel {

class Registry;

void register_screen_effects(Registry& registry);

// Covers all that can be seen, however the camera is shaken.
void fill_screen(Canvas& canvas, Color color, double alpha);

// A sheet of colour over the picture: the instance's tint at its opacity.
class ScreenWash : public Instance {
protected:
    ScreenWash(Color color, double opacity);
    void on_draw(Canvas& canvas) override { fill_screen(canvas, tint, alpha); }
};

// Clears in ten frames.
class ScreenFade : public ScreenWash {
public:
    double spd = 1; // its speed; at 0 it stays until the room ends

protected:
    explicit ScreenFade(Color color) : ScreenWash(color, 1) {}
    void on_update() override;
};

// Follows a sine from `first_degrees` to 180 in half a second.
class ScreenPulse : public ScreenWash {
protected:
    ScreenPulse(Color color, double peak, double first_degrees = 0)
        : ScreenWash(color, 0), peak_(peak), first_degrees_(first_degrees) {}
    void on_update() override;

private:
    double peak_;
    double first_degrees_;
    double progress_ = 0;
};

struct effect_screenblack : ScreenFade {
    static constexpr Kind id = "effect_screenblack"_kind;
    effect_screenblack() : ScreenFade(colors::black) {}
};

struct effect_screenwhite2 : ScreenFade {
    static constexpr Kind id = "effect_screenwhite2"_kind;
    effect_screenwhite2() : ScreenFade(colors::white) {}
};

// A flash that lingers.
struct effect_screenwhite : ScreenPulse {
    static constexpr Kind id = "effect_screenwhite"_kind;
    effect_screenwhite() : ScreenPulse(colors::white, 1, 90) {}
};

// The three faint pulses that mark a verdict.
struct effect_go_hell : ScreenPulse {
    static constexpr Kind id = "effect_go_hell"_kind;
    effect_go_hell() : ScreenPulse(colors::red, 0.07) {}
};

struct effect_go_heaven : ScreenPulse {
    static constexpr Kind id = "effect_go_heaven"_kind;
    effect_go_heaven() : ScreenPulse(colors::white, 0.07) {}
};

struct effect_go_purgatory : ScreenPulse {
    static constexpr Kind id = "effect_go_purgatory"_kind;
    effect_go_purgatory() : ScreenPulse(colors::black, 0.2) {}
};

// Three seconds of random jolts. A shake only adds an offset to the view, so shakes may overlap.
class effect_screenshake : public Instance {
public:
    static constexpr Kind id = "effect_screenshake"_kind;

private:
    void on_update() override;

    double seconds_left_ = 3;
    double until_jolt_ = 0;
    Vec2 offset_;
};

// Half a second of swinging along the diagonal.
class effect_screenshake2 : public Instance {
public:
    static constexpr Kind id = "effect_screenshake2"_kind;

private:
    void on_update() override;

    int frames_ = 0;
};

// The slower fade from black that a menu's controller holds. The menu takes input once it is done.
class MenuFade {
public:
    void update();
    bool done() const { return blackscreen_alpha_ <= 0; }
    void draw(Canvas& canvas) const { fill_screen(canvas, colors::black, blackscreen_alpha_); }

private:
    double blackscreen_alpha_ = 1;
};

} // namespace ossuvel
