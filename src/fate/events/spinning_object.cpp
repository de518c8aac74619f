/*
 * Plays a timing game on a wheel with five seals. The first press makes the wheel rise to its
 * playing height; then play() alternates between a wait and a half-second light on a random whole
 * seal. A press during the light breaks that seal, while a press without one, or a light left
 * unused, costs one of three lives. Both endings lead to flying_off, the win by way of a spin that
 * lets out ghosts, and finish_with_desk() is called once the wheel is out of view.
 */
#include "fate/events/spinning_object.h"

#include "clients/desk.h"
#include "engine/audio.h"
#include "engine/registry.h"
#include "fate/events/card_events.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr int seal_count = 5;

// One of the little ghosts that the wheel lets out.
class fatecard_703_item2 : public Instance {
public:
    static constexpr Kind id = "fatecard_703_item2"_kind;

private:
    void on_create() override {
        scrSoundPlay("sound_fatecard703_ghost"_sound, rng().pick({0.8, 1.0, 1.25}));
        sprite = "s_fatecard_703_item2"_sprite;
        depth = depths::client - 1;
        alpha = 0;
        const int side = rng().sign();
        scale.x *= side;
        velocity.x = side * rng().real(3, 6);
        velocity.y = -rng().real(6, 12);
        start_timer(0, 240);
    }

    void on_timer(int) override { destroy(); }

    void on_update() override {
        ramp(alpha, 1, 2 * dt());
        phase_ += pi / 32;
    }

    void on_draw(Canvas& canvas) override {
        // The sway is added only in drawing and leaves the flight path alone; a full swing takes
        // 64 updates.
        canvas.sprite(sprite, position + Vec2{10 * std::sin(phase_), 0}, look());
    }

    double phase_ = rng().real(2 * pi);
};

} // namespace

void fatecard_703_item1::on_create() {
    stop_day_clock();
    sprite = "s_fatecard_703_item1"_sprite;
    depth = depths::client;
    alpha = 0;
    fog_.puff(position);
    position.y += 120;
}

void fatecard_703_item1::on_press() {
    // While the wheel still shakes from a lost life, presses are ignored, so one blunder can't
    // cost two lives within half a second.
    if (lives_ == 0 || shake_ > 0 || frame_clock().paused()) return;
    play_menu_click();
    if (state_ == State::waiting) state_ = State::rising;
    if (state_ != State::playing) return;
    if (!lit_) return lose_life();

    // Puts out the light and removes its seal in one step, so lit_ never names a broken seal.
    std::erase(whole_seals_, *std::exchange(lit_, std::nullopt));
    pulse_ = 0.3;
    // The new wait is kept in wait_ as well, because play() uses it again after a missed light.
    seconds_left_ = wait_ = rng().real(2, 4);
    if (!whole_seals_.empty()) return;
    win_fates_favour(91);
    state_ = State::victory_spin;
    seconds_left_ = 5;
}

void fatecard_703_item1::lose_life() {
    shake_ = 0.5;
    if (--lives_ > 0) return;
    state_ = State::flying_off;
    velocity.y = -10;
    spin_ = 2;
}

void fatecard_703_item1::on_update() {
    ramp(pulse_, 0, 2 * dt());
    count_down(shake_);
    fog_.fade_in(alpha);
    if (take(Pad::a)) on_press();
    angle += spin_;

    // A waiting wheel also reaches the last test, but only flying_off gives it the upward speed to
    // pass it.
    if (state_ == State::rising) {
        spin_ = 0.5;
        if (ramp(position.y, start.y + 20, 3)) state_ = State::playing;
    } else if (state_ == State::playing) {
        play();
    } else if (state_ == State::victory_spin) {
        celebrate();
    } else if (position.y <= camera().top - 300) {
        destroy();
        finish_with_desk();
    }
}

void fatecard_703_item1::play() {
    spin_ = 1;
    if (!count_down(seconds_left_)) return;
    if (lit_) {
        lit_.reset();
        seconds_left_ = wait_;
        lose_life();
    } else {
        // The list can't be empty here: breaking the last seal leaves the playing state at once.
        lit_ = rng().pick(whole_seals_);
        seconds_left_ = 0.5;
    }
}

void fatecard_703_item1::celebrate() {
    constexpr Sound whirr = "sound_perekatipole"_sound;
    if (!audio().is_playing(whirr)) scrSoundPlay(whirr);
    // Over the five seconds the spin grows from 1 to about 26 degrees a frame, and the wheel keeps
    // that speed as it flies off.
    spin_ += 5 * dt();
    if (count_down(until_ghost_)) {
        until_ghost_ = 0.15;
        const double x = position.x + rng().integer(-50, 50);
        create<fatecard_703_item2>({x, position.y + rng().integer(-50, 50)});
    }
    if (!count_down(seconds_left_)) return;
    state_ = State::flying_off;
    velocity.y = -20;
}

void fatecard_703_item1::on_draw(Canvas& canvas) {
    constexpr Sprite lights = "s_fatecard_703_item1b"_sprite;
    Vec2 at = position;
    if (shake_ > 0) at += polar(3, rng().real(360));
    const auto layer = [&](Sprite picture, int frame, double opacity) {
        canvas.sprite(
            picture, at,
            {.frame = frame, .scale = scale + Vec2{pulse_, pulse_}, .angle = angle, .alpha = opacity});
    };

    layer(sprite, 0, alpha);
    if (alpha == 1) layer(lights, 0, 0.15 * clock_sine(1000));
    // Seal numbers double as frame numbers, with frame 0 for the wheel itself. A broken seal keeps
    // its light at full strength, a lit one flickers.
    for (int seal = 1; seal <= seal_count; ++seal) {
        if (seal == lit_) layer(lights, seal, 0.5 + 0.25 * clock_sine(100));
        if (std::ranges::count(whole_seals_, seal) == 0) layer(lights, seal, alpha);
        layer(sprite, seal, alpha);
    }
    // Relies on the order of the states: waiting, rising and playing come first.
    if (state_ <= State::playing) draw_pad_prompt(canvas, Pad::a, position + Vec2{0, 160});
}

void register_spinning_object(Registry& registry) {
    registry.add<fatecard_703_item1, fatecard_703_item2>();
}

} // namespace ossuvel
