/*
 * A fridge goes round a cycle above the desk: it drops, lands, takes a ration from the store in
 * fate_state(), shakes out two pieces of food, rises out of view and waits on timer 0 before it
 * drops again. The pieces are only for show, as the store has already been charged at the landing.
 * The falling bag charges the same store as it is created. An empty store ends the stage only when
 * the fridge next lands, not when the bag empties it.
 */
#include "fate/fridge.h"

#include "clients/desk.h"
#include "engine/registry.h"
#include "fate/card_look.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "state/fate_cards.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// It hangs over the desk behind the Reaper and the elevators, so that he and the heaven cabin stay whole in
// front of it; what it shakes out falls from it behind them and the desk.
constexpr double fridge_depth = depths::elevator + 5;

class playroom_holodilnik_food : public Instance {
public:
    static constexpr Kind id = "playroom_holodilnik_food"_kind;

private:
    void on_create() override {
        sprite = "s_playroom_holodilnik_food"_sprite;
        depth = fridge_depth - 1;
        frame = rng().integer(6);
        spin_ = 4 * rng().sign();
        velocity.y = rng().real(4, 5);
        seconds_whole_ = rng().real(0.8, 1.2);
    }

    void on_update() override {
        angle += spin_;
        // Drawn in front of the fridge at first, it slips behind the plate once it nears it.
        if (position.y >= office::plate.y - 50) depth = depths::plate + 1;
        // The fade starts only after the countdown has run out, and takes about a third of a
        // second from full alpha.
        if (count_down(seconds_whole_) && ramp(alpha, 0, 3 * dt())) destroy();
    }

    double spin_ = 0;
    double seconds_whole_ = 0;
};

// "Holodilnik": fridge. Swings down over the desk again and again, and each time has a ration shaken out of
// it.
class playroom_holodilnik : public Instance {
public:
    static constexpr Kind id = "playroom_holodilnik"_kind;

private:
    enum class Status { dropping, open, rising, waiting };
    enum Frame { shut, opened, first_food, last_food = 19 };

    static constexpr double landing_y = 750;
    static constexpr int drop_frames = 16;
    static constexpr int frames_per_swing = 16;
    static constexpr double rise_speed = 25;
    static constexpr int overtime_wait = 300; // frames
    static constexpr int main_time_wait = 600;

    void on_create() override {
        sprite = "s_playroom_holodilnik"_sprite;
        depth = fridge_depth;
        angle = 45;
    }

    void on_update() override {
        if (status_ == Status::dropping)
            drop();
        else if (status_ == Status::open)
            shake();
        else if (status_ == Status::rising)
            rise();
    }

    void on_timer(int) override { begin(Status::dropping); }

    // Resetting frames_ here lets drop() and shake() each count from zero.
    void begin(Status status) {
        status_ = status;
        frames_ = 0;
        frame = status == Status::open ? opened : shut;
    }

    // It hangs where it is while anything slows the clock.
    void drop() {
        // Returning before frames_ is raised freezes the drop midway and puts off the ration. Only
        // the drop waits like this; shaking and rising run on.
        if (stage_state().stage_end || stage_state().stagetimerK != 1) return;
        // A quarter of a sine wave, fast at first and slow at the end: at frame 8 of 16 the fridge
        // has covered about 71% of the way, and at 16 it is exactly at landing_y.
        position.y = std::lerp(start.y, landing_y, std::sin(pi / 2 * ++frames_ / drop_frames));
        if (frames_ < drop_frames) return;
        scrSoundPlay("sound_fridge_land"_sound);
        begin(Status::open);
        take_ration();
    }

    static void take_ration() {
        const FateState& fate = fate_state();
        // Tested before the ration is taken, so the day ends here only on a landing that finds the
        // store already empty.
        if (reached(0, fate.onstage_food)) {
            end_stage(StageEnd::nofood);
        } else {
            const double share = active(Card::small_rations) ? fate_cards().small_rations.factor : 1;
            set_food(fate.onstage_food - fate.onstage_foodstep * share);
        }
    }

    void shake() {
        // Each 16 frames make half a wave: the swing is 5 at frame 8, 0 at 16 and -5 at 24. Food
        // drops at 16 and 48, and at 64 the fridge is back at rest, ready to rise.
        const double swing = 5 * std::sin(pi * ++frames_ / frames_per_swing);
        position = {start.x + polar(swing, 225).x, landing_y + swing};
        if (frames_ == frames_per_swing) create<playroom_holodilnik_food>(position + Vec2{-110, 20});
        if (frames_ == 3 * frames_per_swing) create<playroom_holodilnik_food>(position + Vec2{20, 130});
        if (frames_ == 4 * frames_per_swing) begin(Status::rising);
    }

    void rise() {
        // Worked out again each frame from the camera, and kept as the height from which the next
        // drop() starts.
        start.y = camera().top - 200;
        if (!ramp(position.y, start.y, rise_speed)) return;
        begin(Status::waiting);
        start_timer(0, stage_state().main_time_over() ? overtime_wait : main_time_wait);
    }

    void on_draw(Canvas& canvas) override {
        for (Vec2 hook : {Vec2{-200, -30}, Vec2{80, 80}, Vec2{-80, -80}})
            draw_hanging_chain(canvas, position + hook);
        draw_self(canvas);
        if (status_ != Status::open) return;
        const double stock = std::min(fate_state().onstage_food / fate_state().onstage_foodmax(), 1.0);
        // Eighteen food frames, 2 to 19, are laid over one another: a half-full store draws nine,
        // frames 2 to 10. The cap of 1 on the stock keeps the last frame at 19 if the store
        // exceeds its maximum.
        const int layers = whole(stock * (last_food - first_food + 1));
        for (int layer = 0; layer < layers; ++layer)
            canvas.sprite(sprite, position, {.frame = first_food + layer, .angle = angle});
    }

    Status status_ = Status::dropping;
    int frames_ = 0; // in this status
};

// A bag of groceries that falls through the office. Its loss is saved with the next ration or the day's
// results.
class fatecard_501_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_501_item1"_kind;

private:
    void on_create() override {
        // A reference, so the next line writes the loss straight into the store, and never below
        // zero.
        double& food = fate_state().onstage_food;
        food = std::max(food - fate_cards().mistakes_cost_food.food, 0.0);
        sprite = "s_fatecard_501_item1"_sprite;
        depth = fridge_depth;
        velocity.y = 15;
        angle = rng().integer(-30, 60);
        scrSoundPlay("sound_food_lost"_sound);
    }

    void on_update() override {
        ++angle;
        if (position.y >= camera().bottom + 400) destroy();
    }
};

} // namespace

void register_fridge(Registry& registry) {
    registry.add<playroom_holodilnik, playroom_holodilnik_food, fatecard_501_item1>();
}

} // namespace ossuvel
