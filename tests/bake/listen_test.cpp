/*
 * Checks the measurements that `hear` takes of a sound against signals built with known flaws. The
 * test makes a clean tone, spoils copies of it or builds others by offset, cutting and noise, and
 * states for each which flaws should show. A loop is judged by its seam, a single sound by its
 * first and last samples.
 */
#include "bake/listen.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ossuvel::bake {
namespace {

using synth::Signal;

// A second of `wave` at 440 hertz, at half of full scale.
Signal second_of(float (*wave)(double phase)) {
    Signal signal(synth::sample_rate);
    // The phase passed to `wave` counts whole cycles, not radians. One second holds 440 of them,
    // so an uncut tone ends where it began and loops without a jump.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = 0.5F * wave(440 * synth::to_seconds(i));
    return signal;
}

float sine(double phase) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
}

TEST(Listening, TellsAClickADeadStopAnOffsetAndHissFromACleanSound) {
    Signal clean = second_of(sine);
    synth::fade_in(clean, 0.01);
    synth::fade_out(clean, 0.3);
    Signal off_centre = clean;
    for (float& sample : off_centre) sample += 0.05F;
    Signal cut_off = second_of(sine);
    cut_off.resize(cut_off.size() - 25); // mid-wave
    Signal hiss(synth::sample_rate);
    synth::Noise noise(1);
    for (float& sample : hiss) sample = 0.3F * noise.next();

    // An offset also clicks, since the faded ends rest at 0.05 and not at zero. A loop that is not
    // faded counts as stopping dead even when its seam is smooth.
    const struct {
        const char* what;
        Signal signal;
        bool loops;
        bool clicks, stops_dead, off_centre, bright;
    } cases[] = {
        {"clean", clean, false, false, false, false, false},
        {"off centre", off_centre, false, true, false, true, false},
        {"cut off", cut_off, false, true, true, false, false},
        {"hiss", hiss, false, true, true, false, true},
        {"a loop that jumps", cut_off, true, true, true, false, false},
        {"a loop that does not", second_of(sine), true, false, true, false, false},
    };
    // From here on `off_centre` is the expected flag and hides the signal of the same name.
    for (const auto& [what, signal, loops, clicks, stops_dead, off_centre, bright] : cases) {
        SCOPED_TRACE(what);
        const Hearing heard = hear(what, {signal, {}}, loops);
        EXPECT_NEAR(heard.seconds, synth::to_seconds(signal.size()), 1e-9);
        EXPECT_EQ(loops ? heard.seam > 1.5 : std::max(heard.first, heard.last) > 10, clicks);
        EXPECT_EQ(heard.tail > -6, stops_dead);
        EXPECT_EQ(std::abs(heard.offset) > 10, off_centre);
        EXPECT_EQ(heard.treble > 50, bright);
        EXPECT_LT(heard.peak, 0);
    }
}

} // namespace
} // namespace ossuvel::bake
