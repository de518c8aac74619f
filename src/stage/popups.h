#pragma once

// The short texts that answer a verdict.

#include <string>

#include "engine/instance.h"
#include "shell/typewriter.h"
#include "stage/doors.h"

namespace ossuvel {

class Registry;

// A text that is typed out on a strip of shade, stays a moment and fades.
class Popup : public Instance {
public:
    static constexpr int usual_frames = 90;

    explicit Popup(TextGrid grid, double delay = Typewriter::usual_delay, int frames = usual_frames);

    Typewriter text;

protected:
    virtual bool time_is_up() const;
    void on_update() override;
    // Not at all once faded: a style that ignores the opacity would outlast it.
    void on_draw(Canvas& canvas) override {
        if (alpha > 0 && !under_fanned_cards()) text.draw_on_shade(canvas, position, alpha, shade);
    }
    // Whether the quota cards, fanned out, reach over it: so from the frame in which they rise, whichever of
    // the two moves first, and from the frame in which it comes.
    bool under_fanned_cards() const;

    Shade shade = Shade::light;
};

// The guards' word on a line under the desk, and a cabin's, as narrow as the cabin.
inline constexpr TextGrid guards_popup_grid = TextGrid{26, 34}.centred();
TextGrid elevator_popup_grid();
inline constexpr TextGrid banner_second_line_grid = TextGrid{26, 32}.centred().spaced(30);

// A banner under the desk, which replaces the one before it. The explanation is its second line.
void show_praise(std::string explanation);
void show_praise(std::string headline, std::string explanation);
void show_error(std::string explanation);
void show_error(std::string headline, std::string explanation);
// Takes the banner down at once, as a catastrophe's intro does, whose horseman walks where it stands.
void clear_banner();

// By the door: how it has taken a blow, or how far its quota has come.
void show_door_health(Destination door, Mistake mistake = Mistake::charged);
void remind_of_broken_door(Destination door);
void show_quota(Destination door);

void register_popups(Registry& registry);

} // namespace ossuvel
