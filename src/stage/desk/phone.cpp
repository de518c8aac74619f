/*
 * Runs a telephone call from the first ring to the freed desk. Updates move the phase from ringing
 * through lifting to talking, while drawing runs the ring timer, types the text and handles the
 * presses that page it. Once the text is done, on_read_out() decides what follows, by default
 * hanging up. From then on the update only fades the telephone and counts down to on_hung_up() and
 * its removal.
 */
#include "stage/desk/phone.h"

#include "clients/desk.h"
#include "engine/audio.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "state/input_state.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

enum Layer { on_hook, body, cord, receiver, put_down };

constexpr Sound ring_sound = "sound_reaper_phone_call"_sound;
constexpr double ring_period = 4;    // seconds
// The timer runs down from 4, so the telephone rattles for the first 2.1 seconds of each period.
constexpr double ring_silence = 1.9; // the end of each period, in which the telephone does not rattle
constexpr double fade_rate = 5;
constexpr double sway_step = 6; // degrees a frame
constexpr Vec2 text_margin{64, 24};
constexpr double answer_prompt_distance = 100; // from an answer's centre

// Up to two pixels, to the other side than before.
double next_rattle(double offset) {
    return rng().integer(2) * (offset < 0 ? 1 : -1);
}

} // namespace

DeskPhone::DeskPhone(double clock_factor, double seconds_per_character)
    : text_(grids::small, seconds_per_character),
      voice_{"sound_voice_caller"_sound},
      clock_factor_(clock_factor) {}

Rect DeskPhone::button_box(Choice choice) {
    return Rect::around({camera().centre().x + (choice == Choice::first ? -200 : 200), camera().top + 300},
                        {50, 50});
}

Rect DeskPhone::pick_up_box() const {
    return Rect(-100, 0, 100, 200).moved(position);
}

void DeskPhone::on_create() {
    stage_state().stagetimerK = clock_factor_;
    input_state().gpA = false;
    client_class = ClientClass::phone;
    depth = depths::client;
    take_desk();
    appear_in_fog();
}

// Hanging up comes first, so no press or finished text can act on a call that is ending. The phase
// tests stand in the order of the call, so a pick-up starts the lifting time in the same frame.
void DeskPhone::on_update() {
    if (hanging_up()) return fade_away();
    fade_in();
    if (alpha == 0) return;
    if (phase_ == Phase::ringing && (pointer_pressed_in(pick_up_box()) || take(Pad::a))) pick_up();
    if (phase_ == Phase::lifting && count_down(lift_left_)) phase_ = Phase::talking;
    if (phase_ == Phase::talking && text_.typing()) voice_.keep_talking();
    // This holds in every frame while the text is done, so an on_read_out() that neither hangs up
    // nor changes the text runs again in the next frame.
    if (text_.done()) on_read_out();
}

void DeskPhone::pick_up() {
    phase_ = Phase::lifting;
    audio().stop(ring_sound);
}

// The fade and the countdown run side by side. At rate 5 a full fade takes 0.2 seconds, the usual
// hang-up time; with a longer time the unseen telephone keeps its place until the countdown ends.
void DeskPhone::fade_away() {
    ramp(alpha, 0, fade_rate * dt());
    if (!count_down(*hang_up_left_)) return;
    on_hung_up();
    destroy();
}

void DeskPhone::on_hung_up() {
    finish_with_desk();
}

// A room can end in the middle of a ring, when pick_up() has not stopped the sound.
void DeskPhone::on_room_end() {
    audio().stop(ring_sound);
}

void DeskPhone::on_draw(Canvas& canvas) {
    ++frames_shown_;
    if (phase_ == Phase::ringing) {
        // A ringing telephone stays undrawn and silent until it has fully appeared.
        if (!fully_shown()) return;
        ring();
    }
    draw_telephone(canvas);
    if (phase_ != Phase::talking || !fully_shown() || hanging_up()) return;
    text_.set_grid(desk_talk_grid());
    text_.draw_on_shade(canvas, camera().top_left() + text_margin);
    on_talk(canvas);
}

void DeskPhone::ring() {
    if (count_down(next_ring_)) {
        next_ring_ = ring_period;
        // The end of the stage mutes new rings but not the rattling, and a ring that still sounds
        // is not doubled.
        if (!stage_state().stage_end && !audio().is_playing(ring_sound)) scrSoundPlay(ring_sound);
    }
    if (next_ring_ <= ring_silence) return;
    rattle_.x = next_rattle(rattle_.x);
    rattle_.y = next_rattle(rattle_.y);
}

void DeskPhone::draw_telephone(Canvas& canvas) const {
    const auto draw = [&](Layer layer, Vec2 offset) {
        canvas.sprite(sprite, start + offset, {.frame = layer, .alpha = alpha});
    };
    // At 6 degrees a frame the body circles once in 60 frames, 2 pixels from its place. The lifted
    // receiver bobs at half that speed, up to 4 pixels.
    const double turned = sway_step * frames_shown_;
    const Vec2 sway = Vec2{sin_degrees(turned), cos_degrees(turned)} * 2;
    if (phase_ == Phase::ringing) return draw(on_hook, sway + rattle_);
    if (phase_ == Phase::answered) return draw(put_down, sway + rattle_);
    draw(cord, sway);
    draw(body, sway);
    draw(receiver, {0, 4 * sin_degrees(turned / 2)});
}

bool DeskPhone::paging_pressed() {
    return take(Pad::x) || pointer_pressed();
}

void DeskPhone::on_talk(Canvas& /*canvas*/) {
    if (paging_pressed()) text_.advance();
}

// The buttons stay visible after the stage has ended but no longer answer. If both are pressed in
// one frame, the first wins. An on_talk() that uses this should not page by paging_pressed() as
// well, since that takes a pointer press anywhere, buttons included.
std::optional<DeskPhone::Choice> DeskPhone::offer_choice(Canvas& canvas, Sprite first, Sprite second) {
    // Each answer's pad glyph stands on its outer side, clear of the other answer.
    const auto draw = [&](Choice choice, Sprite button, Pad shortcut, double outwards) {
        const Rect box = button_box(choice);
        canvas.sprite(button, box.centre(), {.frame = box.contains(input().pointer) ? 1 : 0});
        draw_pad_prompt(canvas, shortcut, box.centre() + Vec2{outwards * answer_prompt_distance, 0});
    };
    draw(Choice::first, first, Pad::a, -1);
    draw(Choice::second, second, Pad::b, 1);
    if (stage_state().stage_end) return std::nullopt;
    if (take(Pad::a) || pointer_pressed_in(button_box(Choice::first))) return Choice::first;
    if (take(Pad::b) || pointer_pressed_in(button_box(Choice::second))) return Choice::second;
    return std::nullopt;
}

} // namespace ossuvel
