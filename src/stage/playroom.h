#pragma once

#include "engine/instance.h"

namespace ossuvel {

// Runs a day at the desk. Others steer it through the acts of clients/desk.h.
class opt_playroom : public Instance {
public:
    static constexpr Kind id = "opt_playroom"_kind;

    bool manualpress = true; // the coming verdict is the player's own, so the Reaper swings

private:
    void on_create() override;
    void on_room_start() override;
    void on_notify(int number) override;
    void on_timer(int timer) override;
    void on_update() override;
    void on_late_update() override;
    void on_draw(Canvas& canvas) override;

    void schedule_gag();
    void start_after_briefing();

    bool started_ = false;
};

} // namespace ossuvel
