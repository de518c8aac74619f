// The cards whose objects bend the day's clock.

#include "fate/cards/prelude.h"
#include "stage/verdict_hooks.h"

namespace ossuvel {
namespace {

// The steam whistle that announces the early overtime.
class fatecard_304_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_304_item1"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_304_item1"_sprite;
        depth = depths::client + 1; // the fridge comes down at the same moment
        alpha = 0;
        scrSoundPlay("sound_fatecard304_whistle"_sound);
    }

    void on_update() override {
        if (hold_ > 0) {
            if (ramp(alpha, 1, 5 * dt())) count_down(hold_);
        } else if (ramp(alpha, 0, 2 * dt())) {
            destroy();
        }
    }

    double hold_ = 2; // seconds
};

// A winged hourglass that doubles the clock's speed for a number of verdicts. If all of them are right, it
// gives back more than it took.
class fatecard_307_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_307_item1"_kind;

private:
    enum class Phase { hidden, appearing, out, leaving };

    static constexpr Sound chime = "sound_fatecard307_chime"_sound;
    static constexpr double closing_seconds = 5; // it leaves this long before the main time ends
    static constexpr double refund_pace = 20;    // taken seconds settled in a second
    static constexpr double refund_factor = 1.5;

    void on_create() override {
        sprite = "s_fatecard_307_item1"_sprite;
        alpha = 0;
        delay_ = fate_cards().double_time.delay;
    }

    void on_update() override {
        if (!day_is_running()) return;
        if (phase_ != Phase::leaving) position = start + Vec2{2 * clock_cosine(400), 5 * clock_sine(500)};
        switch (phase_) {
            case Phase::hidden: return wait();
            case Phase::appearing: return appear();
            case Phase::out: return hurry_clock();
            case Phase::leaving: return leave();
        }
    }

    void wait() {
        if (!count_down(delay_)) return;
        scrSoundPlay(chime);
        phase_ = Phase::appearing;
    }

    void appear() {
        if (!ramp(alpha, 1, dt())) return;
        fate_cards().double_time.item_out = true;
        phase_ = Phase::out;
    }

    void hurry_clock() {
        StageState& stage = stage_state();
        auto& card = fate_cards().double_time;
        if (!stage.main_time_over() && stage.stagetimerK == 1 && !in_catastrophe()) {
            stage.stagetimer += dt();
            taken_ += dt();
        }
        const bool too_late = stage.stagetimer >= stage.stagetimermax - closing_seconds;
        if (!too_late && card.sends < card.sends_needed) return;
        scrSoundPlay(chime);
        phase_ = Phase::leaving;
        card.item_out = false;
        if (too_late) card.refund = false;
    }

    void leave() {
        if (!ramp(alpha, 0, dt())) position.y += 1;
        if (!fate_cards().double_time.refund) return;
        if (taken_ == 0) return destroy();
        ramp(taken_, 0, refund_pace * dt());
        double& clock = stage_state().stagetimer;
        clock = std::max(clock - refund_factor * refund_pace * dt(), 1.0);
    }

    Phase phase_ = Phase::hidden;
    double delay_ = 0;
    double taken_ = 0; // extra seconds that it has made the clock run
};

// A sheet ghost that loiters by the desk and tags along with the next ordinary client.
class fatecard_706_item1 : public Instance, public CardGhost {
public:
    static constexpr Kind id = "fatecard_706_item1"_kind;

    bool head_for(Destination door) override {
        if (leaving_) return false;
        leaving_ = true;
        velocity.x = PerDestination<double>{-1, 1, 0}[door];
        return true;
    }

private:
    void on_create() override {
        animate("s_fatecard_706_item1"_sprite, 0.25);
        alpha = 0;
    }

    void on_update() override {
        if (ramp(alpha, leaving_ ? 0 : 0.75, dt()) && leaving_) destroy();
    }

    void on_draw(Canvas& canvas) override {
        canvas.sprite(sprite, position + Vec2{3 * clock_sine(300), 0}, look());
    }

    bool leaving_ = false;
};

// Sends the next of those a while after the last has gone, until the overtime.
class fatecard_706_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_706_trigger"_kind;

private:
    void on_update() override {
        if (stage_state().main_time_over() || ossuvel::exists<fatecard_706_item1>()) return;
        if (!ramp(waited_, fate_cards().desk_ghost.delay, dt())) return;
        waited_ = 0;
        create<fatecard_706_item1>({1000, 1118});
    }

    double waited_ = 0;
};

} // namespace

void register_clock_cards(Registry& registry) {
    registry.add<fatecard_304_item1, fatecard_307_item1, fatecard_706_trigger, fatecard_706_item1>();
}

} // namespace ossuvel
