#pragma once

#include "engine/instance.h"

namespace ossuvel {

// The floor plate shows its winter frame, and the rest of the office follows suit.
bool winter_look();

// Draws the backdrop of the office, the hub or the hell stage, by the room it is placed in.
class opt_backgrounds : public Instance {
public:
    static constexpr Kind id = "opt_backgrounds"_kind;

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
};

} // namespace ossuvel
