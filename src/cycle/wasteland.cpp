/*
 * Moves and draws the wasteland scenery in one call a frame, so speeds are counted in frames.
 * Positions and phases are wrapped on each call and stay small however long the scene runs.
 */
#include "cycle/wasteland.h"

#include "engine/prelude.h"

namespace ossuvel {
namespace {

constexpr double degrees_per_frame = 3;
constexpr double brightest_shimmer = 0.25;
constexpr Color orange{255, 160, 64};

} // namespace

void DriftingBand::drift_and_draw(Canvas& canvas, double y, bool upside_down) {
    const double width = sprite_size(strip_).x * art_scale;
    // A strip without width would leave x where it is and the loop below would not end.
    if (width <= 0) return;
    offset_ = wrapped(offset_ + drift_, width);
    phase_ = wrapped(phase_ + degrees_per_frame, 360);
    const Look look{.scale = {art_scale, upside_down ? -art_scale : art_scale}};
    // Starts one strip early to cover the left edge: at width 400 and offset 100, copies go to
    // left - 300, left + 100 and so on.
    for (double x = camera().left + offset_ - width; x < view().shown().right; x += width)
        canvas.sprite(strip_, {x, y + bob_ * sin_degrees(phase_)}, look);
}

Shimmer::Shimmer() : Shimmer(rng().real(360)) {}

Shimmer::Shimmer(double degrees)
    : tint_(rng().pick({colors::white, colors::yellow, orange, colors::red})), phase_(degrees) {}

void Shimmer::glow_and_draw(Canvas& canvas, Sprite highlight, int frame, Vec2 at) {
    phase_ = wrapped(phase_ + degrees_per_frame, 360);
    // The sine is negative for half the turn, and Canvas drops a quad whose alpha is not above 0.
    // At 3 degrees a frame that is 60 frames lit and 60 dark.
    canvas.sprite(highlight, at,
                  {.frame = frame, .tint = tint_, .alpha = brightest_shimmer * sin_degrees(phase_)});
}

void GlowingWaves::glow_and_draw(Canvas& canvas, Vec2 at) {
    for (int wave = 0; wave < std::ssize(shimmers_); ++wave) {
        canvas.sprite("s_apoc_volni_back"_sprite, at, {.frame = wave});
        shimmers_[wave].glow_and_draw(canvas, "s_apoc_volni_white_back"_sprite, wave, at);
    }
}

} // namespace ossuvel
