#pragma once

#include <optional>

#include "engine/instance.h"
#include "minigames/countdown_display.h"
#include "minigames/lock.h"

namespace ossuvel {

class Registry;

void register_lockpick(Registry& registry);

// The controller of the lockpick room: the safe, its countdown and its tokens.
class opt_lockpick : public Instance {
public:
    static constexpr Kind id = "opt_lockpick"_kind;

    const Lock& lock() const { return lock_; }
    double seconds_left() const { return lockpick_timer_; }
    Rect exit_button() const { return Rect::sized(position + Vec2{200, 150}, {100, 150}); }

    bool can_turn() const { return !lock_.keys.empty() && !turning_ && !decided(); }
    bool is_turning(int vent) const { return turning_ == vent && !decided(); }
    void turn(int vent);

private:
    enum Timer { set_up, go_back };

    void on_create() override;
    void on_room_start() override;
    void on_timer(int timer) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    static bool decided();
    void run_countdown();
    void slide();
    void open();
    void give_up();
    Vec2 token_place(int slot) const;
    void draw_tokens(Canvas& canvas) const;
    void draw_wall(Canvas& canvas) const;

    Lock lock_;
    int lockpick_keys_ = 1;
    double lockpick_timer_ = 0;
    CountdownDisplay display_{0};
    std::optional<int> turning_; // the vent whose tokens are sliding
    double lp_itemdist_ = 0;     // how far they have come, from 0 to 1
};

} // namespace ossuvel
