#pragma once

#include "engine/geometry.h"

namespace ossuvel {

// Keeps a button half tucked into the bottom right corner, and eases it into view while it is wanted. On
// phones and tablets it is always in view.
class CornerSlide {
public:
    // Whether the button is first seen in view, to slide into its corner, or already at rest there.
    enum class Entry { sliding_in, at_rest };

    explicit CornerSlide(Entry entry = Entry::sliding_in) : diststep_(entry == Entry::sliding_in ? 1 : 0) {}

    void update(bool wanted);
    Vec2 offset() const;
    // How far a button at rest is tucked in, on any system.
    static Vec2 tucked();

private:
    bool here_out_ = false; // it is in view, or on its way there
    double diststep_;       // the share of the slide that is still to go
};

} // namespace ossuvel
