#pragma once

#include <optional>

#include "engine/instance.h"
#include "state/desk_theme.h"

namespace ossuvel {

// The desk's clock. Its hand makes one turn over the stage's main time; a panel covers the dial while a
// shorter countdown runs.
class hero_table : public Instance {
public:
    static constexpr Kind id = "hero_table"_kind;

    // The number on the panel, if it shows.
    std::optional<int> panel_number() const;

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    bool has_pendulum() const;
    std::optional<int> overtime_number() const;
    void draw_pendulum(Canvas& canvas) const;
    void draw_hand(Canvas& canvas) const;
    void draw_panel(Canvas& canvas, int number) const;

    DeskTheme theme_{};
    double rotate_ = 0;      // the pendulum's phase, in degrees
    double draw_timer1_ = 0; // the fate day's overtime as shown: it counts up to a renewed allowance
};

} // namespace ossuvel
