/*
 * Draws the office lava and the bubbles in it. LavaStrip advances its scroll and phase as it
 * draws, so a second draw in one frame would double its speed. main_lava asks for the sprite and
 * the rise afresh each time, and so follows a change of season or of the fate cards, while the
 * bubbles destroy themselves under winter_look().
 */
#include "stage/scenery/lava.h"

#include "engine/registry.h"
#include "shell/backdrop.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "stage/scenery/register.h"
#include "state/fate_cards.h"

namespace ossuvel {
namespace {

constexpr double bob_degrees_per_frame = 3;

class main_lava : public Instance {
public:
    static constexpr Kind id = "main_lava"_kind;

private:
    void on_create() override { depth = depths::lava; }
    void on_draw(Canvas& canvas) override { strip_.flow_and_draw(canvas, office_lava(), office_lava_rise()); }

    LavaStrip strip_{1, 8, 0};
};

// Bubbles rise through the lava and pop.
class back_lava_bubble : public Instance {
public:
    static constexpr Kind id = "back_lava_bubble"_kind;

private:
    static constexpr int pop_frames = 5;

    struct Bubble {
        Vec2 at;
        double surface = 0;
        double frame = 0;
    };

    // The popping height is fixed here from the camera, so neither a later camera move nor the
    // lava's rise changes it.
    static Bubble new_bubble(int surface_height) {
        const Rect& view = camera();
        return {
            {view.left + rng().integer(50, whole(view.width()) - 50), view.bottom + rng().integer(50, 150)},
            view.bottom - surface_height};
    }

    void on_create() override {
        depth = office_depth::bubbles;
        visible = false;
        start_timer(0, 30);
        for (Bubble& bubble : bubbles_) bubble = new_bubble(rng().integer(5));
    }

    void on_timer(int) override { visible = true; }

    void on_update() override {
        if (winter_look()) return destroy();
        for (Bubble& bubble : bubbles_) {
            const bool surfaced = bubble.at.y <= bubble.surface;
            bubble.at.y -= surfaced ? 0.5 : 1;
            // The frame stays 0 until the surface is reached; then 5 / 0.2 gives about 25 updates
            // of popping, at half the speed, before a new bubble takes the slot.
            if (surfaced && ramp(bubble.frame, pop_frames, 0.2)) bubble = new_bubble(rng().integer(15, 25));
        }
    }

    void on_draw(Canvas& canvas) override {
        for (const Bubble& bubble : bubbles_)
            canvas.sprite("s_back_lava_bubble"_sprite, bubble.at, {.frame = bubble.frame});
    }

    std::array<Bubble, 4> bubbles_;
};

} // namespace

void LavaStrip::flow_and_draw(Canvas& canvas, Sprite lava, double rise) {
    const double width = sprite_size(lava).x * art_scale;
    // A width of 0 would keep x from advancing and the loop below from ending.
    if (width <= 0) return;
    scroll_ = wrapped(scroll_ + speed_, width);
    phase_ = wrapped(phase_ + bob_degrees_per_frame, 360);
    const double y = camera().bottom + bob_ * sin_degrees(phase_) - height_ - rise;
    // scroll_ stays within one width, so the first copy starts one to two widths left of the view
    // and the left edge remains covered as the strip drifts.
    for (double x = camera().left + scroll_ - 2 * width; x < view().shown().right; x += width)
        canvas.sprite(lava, {x, y});
}

Sprite office_lava() {
    return winter_look() ? "s_main_lava_zima"_sprite : "s_main_lava"_sprite;
}

Sprite far_office_lava() {
    return winter_look() ? "s_main_lava_back_zima"_sprite : "s_main_lava_back"_sprite;
}

double office_lava_rise() {
    if (!in_fate_stage()) return 0;
    const FateCards& cards = fate_cards();
    return (active(Card::lava_tide) ? cards.lava_tide.rise : 0) +
           (active(Card::flood) ? cards.flood.level : 0);
}

void register_lava(Registry& registry) {
    registry.add<main_lava, back_lava_bubble>();
}

} // namespace ossuvel
