#pragma once

#include "engine/instance.h"

namespace ossuvel {

class hero_eventwar;

// An arrow that the war squad lobs at the heaven elevator. It hangs over the desk for a moment, and can be
// knocked away just then.
class fatecard_611_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_611_item1"_kind;

    bool within_reach() const { return flight_ == Flight::slowed; }

private:
    enum class Flight { flying, slowed, knocked_away, falling };

    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_path_end() override;
    void on_draw(Canvas& canvas) override;

    void fly();
    void knock_away();

    Flight flight_ = Flight::flying;
    Handle<hero_eventwar> squad_;
    double glow_ = 0;
};

} // namespace ossuvel
