#pragma once

#include "engine/instance.h"

namespace ossuvel {

// Stands on the desk for as long as the hell and heaven controls are swapped; creating it swaps them.
class penalty_mirror : public Instance {
public:
    static constexpr Kind id = "penalty_mirror"_kind;

private:
    // One of the two arrows, which now and then jabs along its diagonal.
    struct Arrow {
        double sweep;     // degrees of phase in one jab
        double waited;    // seconds
        double phase = 0; // degrees

        void update();
        double reach() const;
    };

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    double glint_phase_ = 0; // degrees
    double glow_phase_ = 0;
    Arrow hell_arrow_{540, 0};
    Arrow heaven_arrow_{180, 0};
};

} // namespace ossuvel
