// Every client sent leaves a ghost behind, and the ghosts stay to haunt the office.

#include "fate/cards/prelude.h"
#include "stage/verdict_hooks.h"

namespace ossuvel {
namespace {

// The pale copy of a client, which drifts after them and fades. Its creator gives it the client's sprite.
class fatecard_306_item1 : public Instance, public CardGhost {
public:
    static constexpr Kind id = "fatecard_306_item1"_kind;

    // Sets the course and accepts every client. For hell, side is -1: a step of 10 to the left, a
    // tilt of 10 and a heading of 180. For heaven, it is 10 to the right, a tilt of -10 and a
    // heading of 0.
    bool head_for(Destination door) override {
        if (door == Destination::purgatory) {
            tilt_ = -5;
            heading_ = direction(position, hatch);
            delay_ = 0.25;
        } else {
            const int side = door == Destination::hell ? -1 : 1;
            position.x += 10 * side;
            tilt_ = -10 * side;
            heading_ = 90 - 90 * side;
        }
        return true;
    }

private:
    static constexpr Vec2 hatch{1000, 1220};
    static constexpr double speed = 3;

    void on_create() override {
        alpha = 0.5;
        tint = {100, 225, 190};
        visible = false;
    }

    void on_update() override {
        frame = 0;
        ramp(angle, tilt_, 10 * dt());
        // With no delay it shows from the first update. The fade below runs during a delay as
        // well, so a ghost bound for purgatory appears after 0.25 seconds with its alpha already
        // down to about 0.375.
        visible = count_down(delay_);
        if (visible) velocity = polar(speed, heading_);
        if (!ramp(alpha, 0, 0.5 * dt())) return;
        auto& ghosts = fate_cards().ghosts;
        // This count is how the ghost reaches the crowd: fatecard_306_trigger reads it on its
        // timer. The cap limits how far the crowd can grow from here.
        ghosts.shown = std::min(ghosts.shown + 1, ghosts.most);
        destroy();
    }

    double tilt_ = 0;
    double heading_ = 0;
    double delay_ = 0;
};

// The crowd of those that have faded. Newcomers join it once a second.
class fatecard_306_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_306_trigger"_kind;

private:
    struct Ghost {
        Vec2 at;
        Vec2 drift;
        double phase;
        int frame;
        int angle;
    };

    static Ghost new_ghost() {
        // Never yields zero, so a ghost has a direction on both axes, which move_along needs for
        // wrapping and on_draw for facing.
        const auto drift = [] {
            const int sign = rng().sign();
            return sign * rng().real(0.5, 1.5);
        };
        const Rect& view = camera();
        return {{view.left + rng().real(view.width()), view.height() + rng().real(view.height())},
                {drift(), drift()},
                rng().real(pi),
                rng().integer(2),
                rng().integer(-5, 5)};
    }

    // Whoever drifts out at one side comes in at the other.
    static void move_along(double& place, double drift, double low, double high) {
        place += drift;
        // Tests the direction as well as the place, so a newcomer that starts below the range and
        // drifts up is left to float in, not thrown to the far side.
        if (drift > 0 && place > high) place = low;
        if (drift < 0 && place < low) place = high;
    }

    void on_create() override { start_timer(0, frames_per_second); }

    // Adds as many ghosts as the count is ahead of the crowd. A lower count takes none away.
    void on_timer(int) override {
        while (std::ssize(crowd_) < fate_cards().ghosts.shown) crowd_.push_back(new_ghost());
        start_timer(0, frames_per_second);
    }

    void on_update() override {
        // The margin of 200 puts the jump from side to side outside the view. It is taken afresh
        // on each frame, so the range follows the camera.
        const Rect range = camera().grown(200);
        for (Ghost& ghost : crowd_) {
            move_along(ghost.at.x, ghost.drift.x, range.left, range.right);
            move_along(ghost.at.y, ghost.drift.y, range.top, range.bottom);
        }
    }

    void on_draw(Canvas& canvas) override {
        for (const Ghost& ghost : crowd_) {
            canvas.sprite("s_fatecard_306_ghost"_sprite, ghost.at,
                          {.frame = ghost.frame,
                           .scale = {std::copysign(art_scale, ghost.drift.x), art_scale},
                           .angle = ghost.angle + 5 * clock_sine(600),
                           .alpha = 0.1 + 0.15 * clock_sine(500, ghost.phase)});
        }
    }

    std::vector<Ghost> crowd_;
};

} // namespace

void register_hauntings(Registry& registry) {
    registry.add<fatecard_306_item1, fatecard_306_trigger>();
}

} // namespace ossuvel
