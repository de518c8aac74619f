/*
 * Fate's call at the end of the quotas, and the ride home that may follow it. Once her text is
 * complete, the phone stops the stage clock and waits for an answer. To work on, it hangs up after
 * a second, frees the desk and shows a banner. To go home, it sets a long delay before hanging up
 * and creates the bus, which cuts that delay short when it has driven out of sight. Either way the
 * outcome is settled in on_hung_up(), so the stage ends through the phone and not through the bus.
 */
#include "fate/going_home.h"

#include "clients/desk.h"
#include "engine/registry.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/popups.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int last_call_row = 13;
constexpr double seconds_to_resume = 1;
constexpr double longest_ride = 10; // seconds, should the bus never leave
constexpr Vec2 bus_start{0, 1130};
constexpr double bus_depth = depths::fog - 10;

// The bus hovers on these.
class autobus_ring : public Instance {
public:
    static constexpr Kind id = "autobus_ring"_kind;

    autobus_ring(Instance& bus, double x_offset) : bus_(bus), x_offset_(x_offset) {}

private:
    void on_create() override {
        sprite = "s_autobus_ring"_sprite;
        depth = bus_depth + 1;
        velocity.y = 4;
    }

    void on_update() override {
        dt_angle_ += pi / 8;
        // The width swings between 0.8 and 1 times art_scale, once every 16 frames.
        scale.x = art_scale * (0.9 + 0.1 * std::sin(dt_angle_));
        if (count_down(seconds_whole_) && ramp(alpha, 0, 5 * dt())) destroy();
    }

    void on_late_update() override {
        // Only x follows the bus, while the ring's own velocity carries it down. The handle is
        // tested first because the bus may be gone before its rings.
        if (bus_) position.x = bus_->position.x + x_offset_;
    }

    Handle<Instance> bus_;
    double x_offset_;
    double seconds_whole_ = 0.5;
    double dt_angle_ = 0;
};

// Stops at the desk, takes the Reaper on board and ends the day by driving off.
class autobus : public Instance {
public:
    static constexpr Kind id = "autobus"_kind;

private:
    enum class Phase { arriving, stopped, opening, boarded, closing, leaving };
    enum Layer { engines, body, roof, trim, left_door, right_door, inside, lamps, passenger };

    static constexpr double speed = 10;
    static constexpr double stop_x = 1100;
    static constexpr double gone_x = 2000;
    static constexpr double door_travel = 64;
    static constexpr double door_speed = 2;
    static constexpr double short_wait = 1.0 / 3;
    static constexpr double seconds_between_rings = 0.2;

    void on_create() override {
        sprite = "s_autobus"_sprite;
        depth = bus_depth;
        velocity.x = speed;
        // Taking the larger value leaves a stronger pause in force if there is one already.
        frame_clock().gamepause = std::max(frame_clock().gamepause, Pause::modal);
        scrSoundPlay("sound_bus_arrive"_sound);
    }

    void on_update() override {
        // Comes before the switch, whose cases return early, so that rings appear in every phase,
        // even while the bus stands still.
        puff_rings();
        switch (phase_) {
            case Phase::arriving:
                if (position.x < stop_x) return;
                velocity.x = 0;
                return begin(Phase::stopped, short_wait);
            case Phase::stopped:
                if (count_down(wait_)) begin(Phase::opening, short_wait, "sound_bus_door"_sound);
                return;
            case Phase::opening:
                // The wait is not counted until the doors are fully open, since the || skips
                // count_down() while ramp() is still short of its goal: 32 frames for 64 at 2 a
                // frame, then a third of a second. Closing works the same way.
                if (!ramp(door_, door_travel, door_speed) || !count_down(wait_)) return;
                // From here on_draw() shows the passenger, who thus appears only in the open
                // doorway.
                onstage().onstage_autobus = true;
                return begin(Phase::boarded, short_wait);
            case Phase::boarded:
                if (count_down(wait_)) begin(Phase::closing, 0.5, "sound_bus_door"_sound);
                return;
            case Phase::closing:
                if (!ramp(door_, 0, door_speed) || !count_down(wait_)) return;
                velocity.x = speed;
                return begin(Phase::leaving, 0, "sound_bus_leave"_sound);
            case Phase::leaving:
                // Replaces the long delay given in on_talk() with none, which leads to
                // on_hung_up() and the end of the stage. The phone is looked up afresh, as it may
                // already have hung up by itself.
                if (auto* phone = first<fate_phone_stageend>(); phone && position.x >= gone_x)
                    phone->hang_up(0);
        }
    }

    void begin(Phase phase, double wait, Sound sound = {}) {
        phase_ = phase;
        wait_ = wait;
        if (sound) scrSoundPlay(sound);
    }

    void puff_rings() {
        if (!count_down(next_rings_)) return;
        next_rings_ = seconds_between_rings;
        // The offset is passed twice, once to place the ring and once for it to keep as the bus
        // moves.
        for (double x : {-296, 232}) create<autobus_ring>(position + Vec2{x, 0}, *this, x);
    }

    void on_draw(Canvas& canvas) override {
        const bool moving = velocity.x != 0;
        if (moving) x1_angle_ += pi / 32;
        // The wobble takes 64 frames to repeat and is zero at a stop. The shell gets it upside
        // down against the inside and the doors, so the two shake against each other.
        const double wobble = moving ? 2 * std::sin(x1_angle_) : 0;
        const auto draw = [&](Layer layer, double x, double y) {
            canvas.sprite(sprite, position + Vec2{x + wobble, y}, {.frame = layer});
        };
        draw(inside, 0, wobble);
        for (Layer layer : {engines, body, roof, trim}) draw(layer, 0, -wobble);
        // Drawn after the inside and the body but before the doors, so that the doors cover him as
        // they close.
        if (onstage().onstage_autobus) draw(passenger, 0, wobble);
        draw(left_door, -door_, wobble);
        draw(right_door, door_, wobble);
        draw(lamps, 0, wobble);
    }

    Phase phase_ = Phase::arriving;
    double wait_ = 0; // seconds that the phase lasts once the doors stand still
    double door_ = 0;
    double next_rings_ = seconds_between_rings;
    double x1_angle_ = 0;
};

// A banner of two lines that cheers the Reaper on.
void cont_work_dialog() {
    // Drawn into a variable first because C++ leaves the order of evaluating arguments open, and
    // the two random draws should come in a fixed order.
    const std::string headline = dlc_tr_text_common.random_field(0);
    show_praise(headline, dlc_tr_text_common.random_field(1));
}

} // namespace

Voice voice_of_fate() {
    return {"sound_voice_fate1"_sound, "sound_voice_fate2"_sound, "sound_voice_fate3"_sound,
            "sound_voice_fate4"_sound};
}

void fate_phone_stageend::on_create() {
    // The base class goes first, so that the sprite and voice set below it stand.
    DeskPhone::on_create();
    sprite = "s_fate_phone"_sprite;
    voice_ = {"sound_voice_fate_phone"_sound};
    if (first_time(saves::firstfatecall)) {
        text_.set_pages(dlc_tr_text_tutorial.row(0));
    } else {
        text_.set(dlc_tr_text_fatecall_stageend(rng().integer(last_call_row)));
    }
}

void fate_phone_stageend::on_talk(Canvas& canvas) {
    // The press that completes the question must not answer it too.
    if (!text_.complete()) return DeskPhone::on_talk(canvas);
    // Set again each frame until there is an answer. The fridge also holds its drop while this is
    // not 1.
    stage_state().stagetimerK = 0;
    const auto choice = offer_choice(canvas, "s_votekeepwork"_sprite, "s_votegohome"_sprite);
    if (!choice) return;
    // Set before hanging up, because on_hung_up() reads it to choose between going on and ending
    // the stage.
    go_forward_ = choice == work_on;
    put_down_receiver();
    hang_up(go_forward_ ? seconds_to_resume : longest_ride);
    if (!go_forward_) create<autobus>(bus_start);
}

void fate_phone_stageend::on_hung_up() {
    if (go_forward_) {
        finish_with_desk();
        cont_work_dialog();
    } else {
        end_stage(StageEnd::otpravka);
    }
}

void register_going_home(Registry& registry) {
    registry.add<fate_phone_stageend, autobus, autobus_ring>();
}

} // namespace ossuvel
