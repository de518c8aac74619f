#pragma once

#include "clients/desk_occupant.h"

namespace ossuvel {

// A demon from the plant downstairs. He stops the clock, borrows the Reaper for the hell stage, and docks
// the day if that goes badly.
class hero_burocrat : public DeskOccupant {
public:
    static constexpr Kind id = "hero_burocrat"_kind;

private:
    enum Timer { depart, leave };

    void on_create() override;
    void on_timer(int timer) override;
    void on_room_start() override;
    void on_update() override;

    void try_to_depart();
    void dock_the_day() const;

    bool timerfail_ = false; // the hell stage was lost
};

} // namespace ossuvel
