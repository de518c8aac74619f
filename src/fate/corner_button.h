#pragma once

#include "engine/instance.h"
#include "shell/corner_slide.h"

namespace ossuvel {

// A picture that can be pressed, and rustles as the pointer comes and goes.
class HoverButton : public Instance {
protected:
    void on_pointer_enter() override;
    void on_pointer_leave() override;
};

// The way on, in the bottom right corner. It rests half hidden and slides into view under the pointer; the
// pad's right shoulder presses it too.
class CornerButton : public HoverButton {
protected:
    void on_create() override;
    void on_update() override;
    void on_press() override;

    // Where to draw it.
    Vec2 slid_position() const { return position + slide_.offset(); }

private:
    virtual void proceed() = 0;

    CornerSlide slide_;
};

} // namespace ossuvel
