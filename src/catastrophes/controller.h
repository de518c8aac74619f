#pragma once

#include "catastrophes/horseman_walk.h"
#include "catastrophes/themes.h"
#include "engine/instance.h"
#include "shell/caption.h"
#include "shell/depth.h"
#include "stage/desk/countdown.h"

namespace ossuvel {

class Registry;

// The intro is in front of the stage and its pop-ups. The particles that fall once the clients come stay
// behind what the clients say and the verdict banners, so that no word is hidden.
namespace catastrophe_depths {
inline constexpr double curtain = -600;
inline constexpr double particles = -610;
inline constexpr double title = -620;
inline constexpr double later_particles = depths::speech + 50;
// The end banner lies along the bottom of the view, where the pop-up of the last verdict stands: that one
// stays readable in front of it.
inline constexpr double banner = depths::popup + 10;
} // namespace catastrophe_depths

// Runs a catastrophe in place of the stage: an intro, then the theme's clients, each on a short clock. Every
// theme has a kind of its own, a child of this one.
class opt_catast : public Instance, public DeskCountdown {
public:
    static constexpr Kind id = "opt_catast"_kind;

    explicit opt_catast(const CatastropheTheme& theme) : theme_(theme), horseman_(theme.horseman) {}

    const CatastropheTheme& theme() const { return theme_; }
    bool intro_time_over() const { return intro_left_ <= 0; }
    double title_alpha() const { return title_alpha_; }
    // The intro's card: the title, the theme's logo and what happened, about the centre of the view.
    std::optional<Rect> card() const;
    // The bars, the horseman and the card, which lie in front of what drifts through the intro.
    void draw_front(Canvas& canvas);
    // Where the horseman stands in front of the card, on a view too short for him under it.
    std::optional<Vec2> horseman_beside_card() const;
    std::optional<double> seconds_left() const override { return clocktimermax_ - clocktimer_; }

private:
    void on_create() override;
    void on_update() override;
    void on_notify(int notice) override;
    void on_draw(Canvas& canvas) override;

    std::optional<Rect> card_at(Vec2 centre) const;
    Vec2 card_centre() const;
    bool horseman_under_card() const;
    void draw_card(Canvas& canvas, double alpha);
    void play_intro();
    void run_clock_of_client();
    void serve_next_client();
    void finish();

    const CatastropheTheme& theme_;
    bool serving_ = false;
    double clocktimer_ = 0;    // seconds that the client at the desk has waited
    double clocktimermax_ = 0; // seconds that each may wait

    double intro_left_ = 4; // seconds
    double darkness_ = 0;
    double title_alpha_ = 0;
    double horseman_alpha_ = 0;
    HorsemanWalk horseman_;
    std::vector<RunningShower> showers_;
    Caption title_{grids::huge.centred().wrapped_at(20)};
    Caption description_{grids::small.centred().wrapped_at(20)};
};

void register_controllers(Registry& registry);

} // namespace ossuvel
