#pragma once

#include "engine/instance.h"

namespace ossuvel {

// Moves the help book's strip of stickers: by its thumb or the pad on a desktop, by a swipe on a touch
// screen. It stands at the left end of its track.
class optionshelp_scroller : public Instance {
public:
    static constexpr Kind id = "optionshelp_scroller"_kind;
    static constexpr double distmax = 400;

    // From 0 to 1.
    double share() const { return dist_ / distmax; }
    // The finger has strayed too far from where it came down for its release to be a tap.
    bool swiped() const;
    void save() const;

    bool idle = false; // hidden and still, while a page is open

private:
    void on_create() override;
    void on_press_anywhere() override;
    void on_update() override;
    void on_late_update() override;
    void on_draw(Canvas& canvas) override;

    Vec2 thumb() const { return position + Vec2{dist_, 0}; }
    void move_to(double dist);
    void follow_pointer();
    void follow_pad();

    double dist_ = 0; // of the thumb along its track
    bool thumb_held_ = false;
    std::optional<double> old_xx_; // where the present touch began
};

} // namespace ossuvel
