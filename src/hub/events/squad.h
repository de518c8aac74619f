#pragma once

#include <vector>

#include "clients/desk_occupant.h"
#include "stage/desk/countdown.h"

namespace ossuvel {

// War's squad. Unless every soldier is knocked away in time, it storms heaven.
class hero_eventwar : public DeskOccupant, public DeskCountdown {
public:
    static constexpr Kind id = "hero_eventwar"_kind;

    // It has soldiers left and has not made its move.
    bool holds_out() const { return countdown_ && !soldiers_.empty(); }
    void charge_now() { countdown_ = 0; }

    std::optional<double> seconds_left() const override { return countdown_; }

private:
    struct Soldier {
        double offset;
        int look;
    };

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    bool takes_verdicts() const override { return !countdown_; }

    void run_countdown();
    bool is_hit();
    void knock_one_away();

    std::vector<Soldier> soldiers_;       // the front one last
    std::optional<double> countdown_ = 8; // seconds; none once they have run out
    double until_arrow_ = 1;
    double open_timer_ = 0; // seconds until the next hit can count
};

} // namespace ossuvel
