// The cards that open fire on heaven's side of the office.

#include "fate/cards/attacks.h"

#include "clients/hero_parent.h"
#include "fate/cards/prelude.h"
#include "hub/events/squad.h"
#include "shell/pad_prompts.h"
#include "shell/texts.h"
#include "stage/layout.h"
#include "stage/popups.h"
#include "stage/tally.h"

namespace ossuvel {
namespace {

// Two weapons work here, a turret and arrows. The turret looks for a hero_parent bound for heaven
// in front of the elevator, throws it sideways and spends a shell. An arrow follows this path
// through its Flight states, and where the path ends hit_elevator lowers the stage's heavenhealth
// and puts up the dialog, provided that the squad still holds out. A press during the slowed
// stretch stops the path first, so that blow never comes.
const Path path_fatecard_611({{880, 900}, {960, 680}, {1100, 640}, {1280, 700}, {1364, 960}}, {});
constexpr int arrow_frames = 2; // their glows follow them in the sprite

// A turret that shoots the deserving out of the heaven elevator, until its shells are spent.
class fatecard_613_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_613_item1"_kind;

private:
    static constexpr Sprite at_rest = "s_fatecard_613_item1"_sprite;
    static constexpr Color shells_color{43, 255, 32};

    void on_create() override {
        sprite = at_rest;
        shots_ = fate_cards().heaven_shooter.shots;
    }

    void on_update() override {
        // Nothing but shoot() refills reload_, so with no target in the sights it looks again on
        // the next frame.
        if (count_down(reload_) && shots_ > 0) take_aim();
        // The last client hit keeps spinning until take_aim lets go of it, which happens when the
        // next shell is ready.
        if (hit_) hit_->angle -= 2;
        if (shots_ == 0 && count_down(standing_)) topple();
    }

    void on_animation_end() override { animate(at_rest, 0); }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (shots_ == 0) return;
        // shots_ was loaded from the same setting, so a setting of zero has returned above, before
        // the division. With 3 shells left of 4 the bar is 21 wide.
        const double width = 28.0 * shots_ / fate_cards().heaven_shooter.shots;
        canvas.rectangle(Rect::sized(position + Vec2{-32, -12}, {width, 8}), shells_color);
    }

    void take_aim() {
        hit_.reset();
        const Vec2 sights{office::heaven_elevator.x, position.y - 80};
        auto* client = dynamic_cast<hero_parent*>(instance_at(hero_parent::id, sights));
        if (client && client->p_where == Destination::heaven) shoot(*client);
    }

    void shoot(hero_parent& client) {
        scrSoundPlay("sound_fatecard613_shot"_sound);
        animate("s_fatecard_613_item2"_sprite, 0.25);
        --shots_;
        reload_ = fate_cards().heaven_shooter.reload_seconds;
        hit_ = client;
        client.velocity.x = rng().integer(15, 18);
        take_back_served();
    }

    // Runs on every frame once standing_ is used up. Zero gravity marks the first call, so the
    // upward kick is given once.
    void topple() {
        if (gravity == 0) {
            velocity.y = -3;
            gravity = 0.5;
        }
        angle += 3;
        if (position.y > camera().bottom + 200) destroy();
    }

    int shots_ = 0;
    double reload_ = 0;   // seconds
    double standing_ = 1; // seconds for which it outlasts its last shot
    Handle<Instance> hit_;
};

// The elevator's cry when an arrow lands. It gives way to the elevator's usual remarks.
class fatecard_611_elevator_dialog : public Popup {
public:
    static constexpr Kind id = "fatecard_611_elevator_dialog"_kind;

    fatecard_611_elevator_dialog() : Popup(elevator_popup_grid()) { text.set(dlc_tr_text_common(3)); }

private:
    void on_update() override {
        if (first("elevator_heaven_dialog"_kind) || first("elevator_heaven_fcdialog"_kind)) return destroy();
        Popup::on_update();
    }
};

// Arrows never break the elevator: at its last health the squad storms it instead.
void hit_elevator(hero_eventwar& squad) {
    // A reference, so the decrement below changes the stage's own health.
    int& health = stage_state().heavenhealth();
    // Must come before the decrement. At health 2 an arrow just lowers it to 1, and the next one
    // sets off the charge; in the other order the first would do both.
    if (health == 1) squad.charge_now();
    if (health > 1) --health;
    destroy_all<fatecard_611_elevator_dialog>();
    create<fatecard_611_elevator_dialog>({office::heaven_elevator.x, camera().centre().y - 100});
}

} // namespace

void fatecard_611_item1::on_create() {
    scrSoundPlay("sound_fatecard611_launch"_sound);
    sprite = "s_fatecard_611_item1"_sprite;
    frame = rng().integer(arrow_frames - 1);
    angle = rng().integer(30, 75);
    alpha = 0;
    depth = depths::fog - 1;
    if (auto* squad = first<hero_eventwar>()) squad_ = *squad;
    follow(path_fatecard_611, 6);
}

void fatecard_611_item1::on_press() {
    if (within_reach()) knock_away();
}

void fatecard_611_item1::on_update() {
    ramp(glow_, 0, 10 * dt());
    // Without a squad the arrow still flies, but it is never called off and does no damage on
    // landing.
    const bool called_off = squad_ && !squad_->holds_out();
    if (called_off || flight_ == Flight::falling) {
        // A full fade takes 0.1 seconds when called off and 0.2 when falling.
        if (ramp(alpha, 0, (called_off ? 10 : 5) * dt())) return destroy();
    } else if (flight_ == Flight::knocked_away) {
        angle -= 15;
    } else {
        fly();
    }
    if (within_reach() && take(Pad::x)) knock_away();
    if (position.y < camera().top - 100) destroy();
}

void fatecard_611_item1::fly() {
    // The ramp stands first so that it runs on every frame. Behind the position tests, the arrow
    // would begin to appear only inside the window.
    const bool slowed = ramp(alpha, 1, 5 * dt()) && position.x >= 1056 && position.x <= 1136;
    flight_ = slowed ? Flight::slowed : Flight::flying;
    path.speed = slowed ? 2 : 6;
    angle -= slowed ? 1 : 5;
}

void fatecard_611_item1::on_path_end() {
    path.stop();
    flight_ = Flight::falling;
    velocity.y = 10;
    if (squad_ && squad_->holds_out()) hit_elevator(*squad_);
}

void fatecard_611_item1::knock_away() {
    play_menu_click();
    // It fades at 10 a second, so the glow stays at full strength for 0.1 seconds and is gone
    // after 0.2.
    glow_ = 2;
    flight_ = Flight::knocked_away;
    path.stop();
    velocity = {rng().real(2, 5), -rng().real(6, 10)};
}

void fatecard_611_item1::on_draw(Canvas& canvas) {
    draw_self(canvas);
    canvas.sprite(sprite, position, {.frame = frame + arrow_frames, .angle = angle, .alpha = glow_});
    if (within_reach()) draw_pad_prompt(canvas, Pad::x, position + Vec2{0, -100});
}

void register_attacks(Registry& registry) {
    registry.add<fatecard_613_item1, fatecard_611_item1, fatecard_611_elevator_dialog>();
}

} // namespace ossuvel
