#pragma once

#include "engine/instance.h"
#include "shell/game_time.h"

namespace ossuvel {

// "svet": light. A lamp's glow, whose opacity swells from `iastart` by up to `iamedian` and back.
class prolog_svet : public Instance {
public:
    static constexpr Kind id = "prolog_svet"_kind;

    explicit prolog_svet(Sprite glow = "s_prolog_svet"_sprite) { sprite = glow; }

    double iastart = 0.7;
    double iamedian = 0.3;
    double iastep = 300; // milliseconds a radian

private:
    void on_update() override {
        const double swing = clock_sine(iastep);
        alpha = iastart + iamedian * swing * swing;
    }
};

} // namespace ossuvel
