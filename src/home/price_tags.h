#pragma once

#include "engine/instance.h"
#include "shell/caption.h"

namespace ossuvel {

// A figure in skulls that rolls to its amount.
class SkullFigure : public Instance {
protected:
    virtual int amount() const = 0;

    void on_create() override;
    void draw_figure(Canvas& canvas, TextStyle style, double skull_angle);

private:
    Caption text_{grids::large.wrapped_at(15)};
    double drawmoney_ = 0; // the figure shown
};

// The player's purse.
class reaper_room_money : public SkullFigure {
public:
    static constexpr Kind id = "reaper_room_money"_kind;

private:
    int amount() const override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
};

// Dim while the player cannot pay it.
class PriceTag : public SkullFigure {
    void on_draw(Canvas& canvas) override;
};

} // namespace ossuvel
