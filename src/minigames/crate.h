#pragma once

#include "clients/desk_occupant.h"
#include "state/horsemen.h"

namespace ossuvel {

class Registry;

void register_crate(Registry& registry);

// A horseman's goods. Sent by its label it pleases him; with its lock picked it pays the Reaper instead.
// Under the bomb card it can only be opened.
class crate_lockpick : public DeskOccupant {
public:
    static constexpr Kind id = "crate_lockpick"_kind;

    bool fits_trapdoor() const override { return true; }
    bool lock_untried() const { return !lock_tried_; }
    Rect press_box() const { return Rect::sized(position - Vec2{100, 0}, {200, 200}); }

    Horseman whom = Horseman::hunger; // its addressee

private:
    void on_create() override;
    void on_update() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;
    bool takes_verdicts() const override { return true; }

    bool can_be_opened() const;
    bool asked_to_open();
    void fall_away();
    void spill_goods();
    void blow_up();

    bool lock_tried_ = false;
    bool crate_kabum_ = false; // its bomb has gone off
    double fuse_frame_ = 0;
};

} // namespace ossuvel
