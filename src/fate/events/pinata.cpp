/*
 * Runs an event in which a pinata drops in, hovers and is shot at through a circling mark, one
 * shot to a mark. The trigger creates the pinata, which raises its first mark once it has come
 * down to rest. The mark judges the shot, calls shed_skulls() at the moment of impact and settles
 * a second later, which leads to count_hit() or leave(). A hit brings a faster mark, and the sixth
 * wins. After a win, a miss or the end of the time the pinata rises out of view, removes marks and
 * trigger and calls finish_with_desk().
 */
#include "fate/events/pinata.h"

#include "clients/desk.h"
#include "engine/audio.h"
#include "engine/registry.h"
#include "fate/events/card_events.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/desk/reaper.h"
#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/input_state.h"
#include "state/onstage.h"

namespace ossuvel {
namespace {

constexpr Vec2 rest{780, 850};
// Pixels a frame, both down and up; rise() moves the marks by the same step so that they keep
// their place on the pinata.
constexpr double climb = 25;
constexpr std::array face_buttons{Pad::a, Pad::b, Pad::x, Pad::y};

// The loops are static, so the returned reference stays valid after the call.
const Path& random_loop() {
    constexpr Path::Shape loop{.closed = true};
    static const std::array<Path, 6> loops{
        Path({{660, 760}, {900, 760}, {900, 950}, {660, 950}}, loop),
        Path({{640, 770}, {920, 940}, {920, 770}, {640, 940}}, loop),
        Path({{780, 710}, {930, 960}, {630, 960}}, loop),
        Path({{700, 720}, {860, 980}, {700, 980}, {860, 720}}, loop),
        Path({{620, 850}, {780, 990}, {940, 850}, {780, 790}}, loop),
        Path({{780, 700}, {690, 980}, {930, 800}, {630, 800}, {870, 980}}, loop),
    };
    return loops[rng().integer(loops.size() - 1)];
}

// A skull knocked out of the pinata. It leaves with a flash.
class fatecard_403_item3 : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_403_item3"_kind;

private:
    static constexpr double flash_seconds = 0.06;

    void on_create() override {
        const int side = rng().sign();
        sprite = "s_fatecard_403_item3"_sprite;
        depth = depths::client - 1;
        velocity = {side * rng().real(1, 3), -12};
        spin = 5 * side;
    }

    void on_update() override {
        FallingPiece::on_update();
        count_down(flash_);
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.sprite(sprite, position, {.frame = 1, .angle = angle, .alpha = flash_ / flash_seconds});
    }

    double flash_ = flash_seconds;
};

class fatecard_403_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_403_trigger"_kind;

private:
    void on_create() override {
        stop_day_clock();
        create<fatecard_403_item1>({rest.x, camera().top - 400});
    }
};

} // namespace

void fatecard_403_item2::on_create() {
    sprite = "s_fatecard_403_target"_sprite;
    depth = depths::client - 2;
    alpha = 0;
    button_ = rng().pick(face_buttons);
    follow(random_loop(), speed_, true);
    path.position = rng().real();
}

// prompt_cycle_ runs from 4 down to 0 and starts again, and the button counts only in the lower
// half. At speed 2 it shows for the last second of every two; at speed 7, after five hits, for
// about 0.29 s.
std::optional<Pad> fatecard_403_item2::prompt() const {
    return awaits_shot() && prompt_cycle_ < 2 ? std::optional(button_) : std::nullopt;
}

// Whether the shot of this frame hits; nothing if there is none.
std::optional<bool> fatecard_403_item2::take_shot() const {
    if (shotgun_busy() || frame_clock().paused()) return std::nullopt;
    if (!gamepad_mode()) return pointer_pressed() ? std::optional(under_pointer()) : std::nullopt;
    // Outside the prompt's time prompt() is empty and equals no button, so a press then is a miss,
    // just like a wrong button.
    for (const Pad button : face_buttons)
        if (take(button)) return button == prompt();
    return std::nullopt;
}

void fatecard_403_item2::on_update() {
    if (settled_) return;
    if (ramp(prompt_cycle_, 0, speed_ * dt())) prompt_cycle_ = 4;
    if (++age_ > 10) ramp(alpha, since_impact_ && *popadanie_ ? 0 : 1, 3 * dt());

    // Three stages follow one another: waiting for the shot, waiting for the Reaper's pose to
    // reach frame 2, and one second of aftermath. If he is not in that pose, value_or(2) makes the
    // impact count as reached, so the mark can't get stuck.
    if (awaits_shot()) {
        popadanie_ = take_shot();
        if (popadanie_) fire_shotgun(0);
    } else if (since_impact_) {
        if (ramp(*since_impact_, 1, dt())) settle();
    } else if (reached(reaper_pose_frame(reaper_pose::shotgun1).value_or(2), 2)) {
        since_impact_ = 0;
        if (!*popadanie_) return;
        path.stop();
        first<fatecard_403_item1>()->shed_skulls();
    }
}

// Also called by hover() when time runs out. A mark that has not been shot at then just freezes,
// while a shot already fired still gets its verdict.
void fatecard_403_item2::settle() {
    settled_ = true;
    path.stop();
    if (awaits_shot()) return;
    if (*popadanie_) {
        show_praise(dlc_tr_text_common(6, 0));
        destroy();
        first<fatecard_403_item1>()->count_hit();
    } else {
        show_error(dlc_tr_text_common(6, 1));
        first<fatecard_403_item1>()->leave();
    }
}

void fatecard_403_item2::on_draw(Canvas& canvas) {
    draw_self(canvas);
    if (since_impact_ && *popadanie_)
        canvas.sprite(sprite, position, {.frame = 1, .alpha = 1 - 5 * *since_impact_});
    if (gamepad_mode() && prompt() && !settled_)
        canvas.sprite(input_state().gamepad_sprites, position,
                      {.frame = number_of(button_), .alpha = prompt_cycle_});
}

void fatecard_403_item1::on_create() {
    sprite = "s_fatecard_403_item1"_sprite;
    depth = depths::client;
    seconds_left_ = fate_cards().pinata.seconds;
}

std::optional<double> fatecard_403_item1::seconds_left() const {
    return state_ == State::leaving ? std::nullopt : std::optional(seconds_left_);
}

void fatecard_403_item1::raise_mark() const {
    create<fatecard_403_item2>(rest, 2 + hits_);
}

void fatecard_403_item1::shed_skulls() {
    constexpr Sound burst = "sound_fatecard403_pinjata"_sound;
    audio().set_level(burst, 1);
    scrSoundPlay(burst);
    audio().fade(burst, 0, 2);
    shake_ = 1;
    // The first hit gives one skull and the sixth gives six, 21 in all. The loop below throws out
    // as many pieces as were just added.
    onstage().onstage_b2skulls += ++hits_;
    for (int count = 0; count < hits_; ++count) {
        const double x = position.x + rng().integer(-40, 40);
        create<fatecard_403_item3>({x, position.y + rng().integer(20, 40)});
    }
}

// shed_skulls() has already raised hits_ when this runs, so the sixth hit arrives here as 6.
void fatecard_403_item1::count_hit() {
    if (hits_ == hits_to_break) {
        win_fates_favour(95);
        leave();
    } else if (state_ == State::hovering) {
        raise_mark();
    }
}

void fatecard_403_item1::on_update() {
    ramp(shake_, 0, 5 * dt());
    if (state_ == State::hovering) return hover();
    if (state_ == State::leaving) return rise();
    if (!ramp(position.y, rest.y, climb)) return;
    state_ = State::hovering;
    raise_mark();
}

void fatecard_403_item1::hover() {
    position = rest + Vec2{5 * clock_sine(800, pi / 2), 10 * clock_sine(500)};
    if (!count_down(seconds_left_)) return;
    // Leaving comes before settling: settle() may call count_hit(), which would raise another mark
    // if the state were still hovering. A sixth hit wins even now, as that test comes first.
    leave();
    if (auto* mark = first<fatecard_403_item2>()) mark->settle();
}

void fatecard_403_item1::rise() {
    for (Instance& mark : each<fatecard_403_item2>()) mark.position.y -= climb;
    if (!ramp(position.y, camera().top - 400, climb)) return;
    destroy_all<fatecard_403_item2>();
    destroy_all<fatecard_403_trigger>();
    destroy();
    finish_with_desk();
}

void fatecard_403_item1::on_draw(Canvas& canvas) {
    Vec2 at = position;
    if (shake_ > 0) at.x += rng().integer(-2, 2);
    if (shake_ > 0) at.y += rng().integer(-2, 2);
    const int hp = hits_to_break - hits_;
    canvas.sprite("s_fatecard_403_item2"_sprite, at);
    canvas.sprite(sprite, at, {.frame = hp});
    // The white-out follows shake_, which falls by 5 a second: alpha is 1 at the hit and 0 when
    // shake_ reaches 0.7, 0.06 s later. The shaking itself lasts 0.2 s.
    canvas.sprite("s_fatecard_403_item1b"_sprite, at, {.frame = hp, .alpha = (shake_ - 0.7) / 0.3});
}

void register_pinata(Registry& registry) {
    registry.add<fatecard_403_trigger, fatecard_403_item1, fatecard_403_item2, fatecard_403_item3>();
}

} // namespace ossuvel
