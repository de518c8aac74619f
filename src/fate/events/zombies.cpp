/*
 * Runs a defence of a brain against zombies. The trigger drops the brain, and once it has floated
 * past the middle of the view, a grave falls where it started. The grave then raises zombies,
 * moves the aiming cursor and fires the shots. If every zombie is gone, be_cleared() puts the
 * brain into the heaven cabin and removes the trigger; if one walks far enough, break_through()
 * sets the others charging and the stage ends when their leader arrives.
 */
#include "fate/events/zombies.h"

#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "engine/registry.h"
#include "fate/events/card_events.h"
#include "shell/dust.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/layout.h"
#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Vec2 line_of_fire{850, 882};

// Shared by brain and grave, so the grave comes down where the brain did.
Vec2 above_hell_elevator() {
    return {office::hell_elevator.x, camera().top - 400};
}

// Floats across to the heaven elevator and waits there, trembling, to be saved.
class fatecard_714_brain : public DeskOccupant {
public:
    static constexpr Kind id = "fatecard_714_brain"_kind;

    void board_cabin() {
        position = office::heaven_elevator;
        // An hp of 0 also stops on_update(), which would otherwise go on moving the brain about.
        hp = 0;
        frame = 0;
        stage_state().target_heaven = *this;
    }

private:
    void on_create() override {
        sprite = "s_fatecard_714_brain"_sprite;
        depth = depths::client;
    }

    void on_update() override {
        const Vec2 cabin = office::heaven_elevator;
        if (hp == 0) return;
        if (!ramp(dropped_, 1, dt())) {
            position.y = std::lerp(start.y, cabin.y, dropped_);
            return;
        }
        position.y = cabin.y + 6 * clock_sine(400);
        // Once frame is 1 the ramp is skipped, so it does not pull the brain back from the small
        // offsets of its tremor.
        if (frame == 0 && !ramp(position.x, cabin.x, 4)) return;
        frame = 1;
        scale.x = -art_scale;
        if (!count_down(until_tremor_)) return;
        until_tremor_ = 0.1;
        position.x = cabin.x + rng().integer(-2, 2);
    }

    double dropped_ = 0;
    double until_tremor_ = 0;
};

class fatecard_714_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_714_trigger"_kind;

private:
    void on_create() override {
        stop_day_clock();
        brain_ = create<fatecard_714_brain>(above_hell_elevator());
    }

    void on_update() override {
        if (!brain_ || brain_->position.x < camera().centre().x) return;
        // Emptying the handle makes sure that only one grave is created.
        brain_.reset();
        create<fatecard_714_grave>(above_hell_elevator());
    }

    // Tied to destruction, so it happens whichever way the trigger goes.
    void on_destroy() override { stage_state().stagetimerK = 1; }

    Handle<fatecard_714_brain> brain_; // until the grave has followed it
};

class fatecard_714_zombie : public Instance {
public:
    static constexpr Kind id = "fatecard_714_zombie"_kind;

    // The nearest zombie may be one that is already shot and still falling, which is why
    // on_target() asks alive() too. Null if there is no zombie.
    static fatecard_714_zombie* foremost() {
        return dynamic_cast<fatecard_714_zombie*>(nearest(id, line_of_fire));
    }

    // Relies on the order of Status: climbing and walking come first.
    bool alive() const { return status_ <= Status::walking; }

    void be_shot() {
        scrSoundPlay("sound_fatecard714_splat"_sound, rng().pick({0.8, 0.9, 1.1, 1.2}));
        status_ = Status::shot;
        animate("s_fatecard_714_itemdeath"_sprite, 0.1);
        // A zombie can be shot while it is still fading in.
        alpha = 1;
        velocity = {-1, -5};
        gravity = FallingPiece::usual_gravity;
    }

private:
    enum class Status { climbing, walking, charging, eating, shot, fading };

    static void moan() { scrSoundPlay("sound_fatecard714_moan"_sound, rng().pick({0.8, 1.0, 1.2})); }

    void on_create() override {
        constexpr std::array<std::pair<Sprite, Sprite>, 3> looks{{
            {"s_fatecard_714_zombie1"_sprite, "s_fatecard_714_zombie1eat"_sprite},
            {"s_fatecard_714_zombie2"_sprite, "s_fatecard_714_zombie2eat"_sprite},
            {"s_fatecard_714_zombie3"_sprite, "s_fatecard_714_zombie3eat"_sprite},
        }};
        // Walking and eating pictures are picked as a pair, so a zombie keeps its looks when it
        // starts to eat.
        std::tie(sprite, eating_) = rng().pick(looks);
        frame = rng().pick({0, 2});
        depth = depths::client - 1;
        alpha = 0;
        angle = 90;
        moan();
    }

    void on_update() override {
        switch (status_) {
            case Status::climbing: return climb();
            case Status::walking:
                if (position.x >= 900) break_through();
                return;
            case Status::charging: return charge();
            case Status::shot: return tumble();
            case Status::fading:
                if (ramp(alpha, 0, 5 * dt())) destroy();
                return;
            case Status::eating: return;
        }
    }

    void climb() {
        // Both ramps take 18 frames: 90 degrees in steps of 5, and the alpha in eighteenths.
        ramp(alpha, 1, 1.0 / 18);
        if (!ramp(angle, 0, 5)) return;
        status_ = Status::walking;
        frame_speed = 0.1;
        velocity.x = rng().real(1, 1.5);
    }

    // Runs for the first zombie to reach 900. The loop includes that zombie, and since it leaves
    // none walking, no second one can get here and become leader. Those still climbing fade away,
    // and those already shot go on falling.
    void break_through() {
        leader_ = true;
        first<fatecard_714_grave>()->be_overrun();
        for (fatecard_714_zombie& zombie : each<fatecard_714_zombie>()) {
            if (zombie.status_ == Status::climbing) zombie.status_ = Status::fading;
            if (zombie.status_ != Status::walking) continue;
            zombie.status_ = Status::charging;
            zombie.velocity.x = 5;
        }
    }

    // The leader goes for the Reaper, the rest for the brain.
    void charge() {
        // The leader stops at 1100, the others 32 short of the heaven elevator. Only the leader's
        // arrival ends the stage.
        if (position.x < (leader_ ? 1100 : office::heaven_elevator.x - 32)) return;
        status_ = Status::eating;
        velocity = {};
        animate(eating_, 0.1);
        if (!leader_) return;
        moan();
        scrSoundPlay("sound_hell_bite2"_sound);
        end_stage(StageEnd::trouble714);
    }

    void tumble() {
        if (frame >= 1) frame_speed = 0;
        angle += 0.2;
        sink_out_of_view(*this);
    }

    Status status_ = Status::climbing;
    Sprite eating_;
    bool leader_ = false;
};

} // namespace

void fatecard_714_grave::on_create() {
    sprite = "s_fatecard_714_grave"_sprite;
    depth = depths::client;
    shotammo_ = fate_cards().zombies.shots;
    zombiecount_ = fate_cards().zombies.count;
    window_ = rng().integer(80);
}

void fatecard_714_grave::on_update() {
    if (status_ == Status::dropping) return drop();
    if (status_ != Status::shooting || frame_clock().paused()) return;
    // Bodies still falling count as existing, so the win waits until the last has gone.
    if (zombiecount_ == 0 && !ossuvel::exists<fatecard_714_zombie>()) return be_cleared();

    const bool clicked = pointer_pressed() && input().pointer.x <= 900;
    if (can_shoot() && (clicked || pressed(Binding::action) || take(Pad::a))) shoot();
    // The cursor speeds up as fewer zombies remain to come: with 20 left it crosses in 2 s, with
    // 10 left in 1 s. It stands still while the shotgun is busy.
    if (!shotgun_busy() && ramp(cursor_, 100, (50 + 5 * (20 - zombiecount_)) * dt())) cursor_ = 0;
    raise_zombies();
}

void fatecard_714_grave::drop() {
    const double ground = office::hell_elevator.y;
    // The step is proportional to the height, so the fall takes half a second from any height.
    if (!ramp(position.y, ground, 2 * (ground - start.y) * dt())) return;
    status_ = Status::shooting;
    scrSoundPlay("sound_slam"_sound);
    raise_red_dust(position + to_feet, position + to_feet);
}

bool fatecard_714_grave::can_shoot() const {
    return status_ == Status::shooting && shotammo_ > 0 && !shotgun_busy();
}

bool fatecard_714_grave::on_target() const {
    const fatecard_714_zombie* zombie = fatecard_714_zombie::foremost();
    return can_shoot() && zombie && zombie->alive() && cursor_ >= window_ &&
           cursor_ <= window_ + window_width;
}

void fatecard_714_grave::shoot() {
    // The aim must be judged first: the lines below use up the shell and reset the cursor, and
    // on_target() depends on both. A miss costs a shell as well.
    if (on_target()) fatecard_714_zombie::foremost()->be_shot();
    fire_shotgun(1);
    --shotammo_;
    cursor_ = 0;
    window_ = rng().integer(80);
}

void fatecard_714_grave::raise_zombies() {
    // The countdown runs only while zombies are still to come, and each one sets a new gap of 1 to
    // 3 s.
    if (zombiecount_ == 0 || !count_down(until_zombie_)) return;
    --zombiecount_;
    until_zombie_ = rng().real(1, 3);
    create<fatecard_714_zombie>({position.x, 1114});
}

// The cabin that takes the brain up calls the next client.
void fatecard_714_grave::be_cleared() {
    drop_piece(sprite, 0, position, depth);
    first<fatecard_714_brain>()->board_cabin();
    win_fates_favour(96);
    onstage().onstage_b2skulls += fate_cards().zombies.skulls;
    show_praise(dlc_tr_text_common(7));
    // finish_with_desk() is not called on this path, since the cabin does that work.
    destroy_all<fatecard_714_trigger>();
    destroy();
}

void fatecard_714_grave::on_draw(Canvas& canvas) {
    draw_self(canvas);
    if (status_ == Status::overrun || shotgun_busy()) return;

    constexpr double opacity = 0.8;
    // Turns the aiming scale of 0 to 100 into pixels, two for each unit: 0 lies at x = 996 and 100
    // at 1196. A cursor at 50 is drawn from 1092 to 1100.
    const auto stretch = [](double from, double to) { return Rect{996 + 2 * from, 725, 996 + 2 * to, 775}; };
    canvas.sprite("s_fatecard_714_bar"_sprite, {1100, 750}, {.alpha = opacity});
    canvas.rectangle(stretch(window_, window_ + window_width), colors::red, opacity);
    canvas.rectangle(stretch(cursor_ - 2, cursor_ + 2), colors::white, opacity);
    draw_pad_prompt(canvas, Pad::a, {1016 + 2 * window_, 690});
}

void register_zombies(Registry& registry) {
    registry.add<fatecard_714_trigger, fatecard_714_brain, fatecard_714_grave, fatecard_714_zombie>();
}

} // namespace ossuvel
