#pragma once

#include <optional>

#include "engine/instance.h"
#include "shell/controls.h"
#include "state/card.h"

namespace ossuvel {

class Registry;

// One of the day's cards. It slides in face down, and what it is is decided only when it is turned.
class cardselect_card : public Instance {
public:
    static constexpr Kind id = "cardselect_card"_kind;

    cardselect_card(double slot_x, Pad button) : xx_go_(slot_x), button_(button) {}

    Pad button() const { return button_; }
    bool face_down() const { return !card_number; }
    bool flipping() const { return card_number && !flipped_ && !card_forceclose_; }
    // It asks nothing more of the player.
    bool done() const;
    bool can_be_turned() const;

    std::optional<Card> card_number;
    bool card_selected = false; // its text is the one shown

private:
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    bool arrived() const { return xx_go_lerp_ == 1; }
    bool pointed_at() const;
    bool take_press() const;
    void turn();
    void select();
    void describe() const;

    double xx_go_;
    Pad button_;
    double xx_go_lerp_ = 0;
    double seconds_afloat_ = 0;
    double card_imagexscale_ = -art_scale; // negative while the back shows
    bool flipped_ = false;
    bool card_forceclose_ = false; // the card that allows no others has closed it
};

void register_card_select(Registry& registry);

} // namespace ossuvel
