// What the program tells Windows about its display's scale. scripts/windows runs the tests on a Wine desktop
// set to 150%, as many a laptop's display is.

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "platform/gl_window.h"

namespace ossuvel {
namespace {

std::pair<double, double> sides(Vec2 size) {
    return {size.x, size.y};
}

// Unaware, the program would be handed a smaller window that Windows stretches, blurred; counting in points,
// it would draw into more pixels than the window's size says. Aware and counting pixels, the window is as
// many pixels as it asks for, and the game draws into all of them.
TEST(DisplayScale, TheWindowIsAwareOfEachMonitorsScaleAndItsSizeIsItsPixels) {
    const GlWindow window(GlWindow::Place::offscreen, {640, 480});
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    EXPECT_EQ(sides(window.size()), std::pair(640.0, 480.0));
    EXPECT_EQ(sides(window.drawable_size()), std::pair(640.0, 480.0));
}

} // namespace
} // namespace ossuvel
