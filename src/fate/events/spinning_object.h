#pragma once

#include <vector>

#include "engine/instance.h"
#include "shell/fog.h"

namespace ossuvel {

// A sealed wheel. Its five seals light up one at a time, and each breaks if it is pressed while lit.
class fatecard_703_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_703_item1"_kind;

    bool wants_press() const { return state_ == State::waiting || lit_; }

private:
    enum class State { waiting, rising, playing, victory_spin, flying_off };

    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void play();
    void lose_life();
    void celebrate();

    State state_ = State::waiting;
    FogFade fog_;
    int lives_ = 3;
    std::vector<int> whole_seals_{1, 2, 3, 4, 5};
    std::optional<int> lit_;
    double wait_ = 3;         // seconds before each lighting
    double seconds_left_ = 3; // of the wait, of the light or of the victory spin
    double until_ghost_ = 0;
    double spin_ = 0;  // degrees a frame
    double shake_ = 0; // seconds
    double pulse_ = 0; // added to its scale
};

} // namespace ossuvel
