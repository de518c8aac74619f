/*
 * Draws the desk's clock and works out which number, if any, covers its dial. Each update moves
 * the pendulum on and, in a fate day's overtime, the shown remainder; drawing then reads the rest
 * afresh from the stage state. The sources of a number answer with an empty optional when they
 * have nothing to show, which lets the next one be asked. The theme is read once, at creation.
 */
#include "stage/desk/table.h"

#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "shell/prelude.h"
#include "stage/desk/countdown.h"
#include "stage/desk/desk_look.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Vec2 clock_back_offset{267, 265};
constexpr Vec2 pendulum_offset{267, 250};
constexpr Vec2 hand_offset{270, 198};
constexpr Vec2 hand_shadow_offset{272, 200};
constexpr Vec2 panel_offset{264, 200};
constexpr Vec2 half_digit{15, 0};

constexpr double pendulum_step = 3; // degrees of phase a frame
constexpr double pendulum_swing = 3;
// A renewal from 4 to 20 seconds is thus counted up in 32 frames.
constexpr double renewal_step = 0.5; // seconds a frame
constexpr int highest_number = 99;

enum HandFrame { plain_hand = 0, hand_shadow = 1, cosmic_hand = 3 };

// Where two run at once, the earlier one here is shown.
constexpr std::array timed_visitors{"reaper_phone"_kind, "hero_uniq16"_kind, "fatecard_403_item1"_kind,
                                    "hero_eventwar"_kind};

std::optional<int> rounded_up(std::optional<double> seconds) {
    // Negating before and after turns rounding down into rounding up: 4.2 becomes -4.2, then -5,
    // then 5. The last fraction of a second therefore still shows 1, and time overrun shows 0. The
    // upper bound keeps the number to the panel's two digits.
    if (!seconds) return std::nullopt;
    return std::clamp(-whole(-*seconds), 0, highest_number);
}

std::optional<int> countdown_of(Kind kind) {
    const DeskCountdown* source = first<DeskCountdown>(kind);
    return source ? rounded_up(source->seconds_left()) : std::nullopt;
}

std::optional<int> visitor_number() {
    for (Kind kind : timed_visitors) {
        // A visitor that is present but has no time to show does not block those after it. The
        // occupant of the desk is asked last.
        if (const auto number = countdown_of(kind)) return number;
    }
    const DeskOccupant* occupant = desk_occupant();
    return occupant ? rounded_up(occupant->countdown()) : std::nullopt;
}

std::optional<int> catastrophe_number() {
    if (!in_catastrophe() || stage_state().stage_end) return std::nullopt;
    // Without a time limit the panel stands at 99 instead of counting.
    return active(Card::untimed_catastrophe) ? highest_number : countdown_of("opt_catast"_kind);
}

bool in_overtime() {
    return stage_state().main_time_over() && !stage_state().stage_end;
}

double overtime_left() {
    const StageState& stage = stage_state();
    // Whole seconds of overtime are taken off the allowance: with 30 allowed, a main time of 120
    // and the timer at 125.7, 25 are left.
    return std::max(stage.addstagetimermax - whole(stage.stagetimer - stage.stagetimermax), 0.0);
}

bool hand_shows() {
    const StageState& stage = stage_state();
    // The end of the stage brings the hand back even in a catastrophe or past the main time, when
    // it is otherwise hidden.
    if (stage.stage_end) return true;
    return !in_catastrophe() && stage.stagetimer <= stage.stagetimermax;
}

} // namespace

void hero_table::on_create() {
    theme_ = current_desk_theme();
    sprite = desk_look(theme_).desk;
    frame = desk_layer::dial;
    depth = depths::desk;
    // Starting at the full allowance keeps the first overtime from counting up from zero.
    draw_timer1_ = stage_state().addstagetimermax;
}

void hero_table::on_update() {
    rotate_ = wrapped(rotate_ + pendulum_step, 360);
    if (!in_fate_stage() || !in_overtime()) return;
    const double left = overtime_left();
    // When the remainder has jumped above the shown value, that climbs half a second a frame and
    // min stops it at the target. Otherwise it follows the remainder down at once.
    draw_timer1_ = draw_timer1_ < left ? std::min(draw_timer1_ + renewal_step, left) : whole(left);
}

std::optional<int> hero_table::panel_number() const {
    // The order is the priority: a visitor's countdown hides the overtime, and the overtime hides
    // the catastrophe.
    if (const auto number = visitor_number()) return number;
    if (const auto number = overtime_number()) return number;
    return catastrophe_number();
}

std::optional<int> hero_table::overtime_number() const {
    if (!in_overtime()) return std::nullopt;
    return whole(in_fate_stage() ? draw_timer1_ : overtime_left());
}

bool hero_table::has_pendulum() const {
    if (theme_ == DeskTheme::pirate) return !in_fate_stage();
    return theme_ == DeskTheme::classic || theme_ == DeskTheme::winter;
}

void hero_table::on_draw(Canvas& canvas) {
    // Back to front: the pendulum swings behind the desk's picture, and the panel goes last so
    // that it covers the hand.
    if (has_pendulum()) draw_pendulum(canvas);
    draw_self(canvas);
    if (hand_shows()) draw_hand(canvas);
    if (const auto number = panel_number()) draw_panel(canvas, *number);
}

void hero_table::draw_pendulum(Canvas& canvas) const {
    canvas.sprite("s_clock_zadnik"_sprite, position + clock_back_offset);
    canvas.sprite("s_clock_mayatnik"_sprite, position + pendulum_offset,
                  {.angle = pendulum_swing * sin_degrees(rotate_)});
}

void hero_table::draw_hand(Canvas& canvas) const {
    const StageState& stage = stage_state();
    // A quarter of the main time turns the hand by -90 degrees. The cap holds it at one full turn
    // when it shows again after a stage that ran into overtime.
    const double turned = -360 * std::min(stage.stagetimer / stage.stagetimermax, 1.0);
    const auto draw = [&](HandFrame hand, Vec2 offset) {
        canvas.sprite("s_clock_strelka"_sprite, position + offset,
                      {.frame = hand, .scale = {1, 1}, .angle = turned});
    };
    draw(hand_shadow, hand_shadow_offset);
    draw(theme_ == DeskTheme::cosmicspace ? cosmic_hand : plain_hand, hand_offset);
}

void hero_table::draw_panel(Canvas& canvas, int number) const {
    constexpr Sprite digits = "s_hero_clock_counter"_sprite;
    const Vec2 centre = position + panel_offset;
    // The panel is another frame of the desk's own sprite, so it is drawn at the desk's position
    // and needs no offset.
    canvas.sprite(sprite, position, {.frame = desk_layer::countdown_panel});
    if (number < 10) return canvas.sprite(digits, centre, {.frame = number});
    // For 42 the 4 goes 15 to the left of the centre and the 2 goes 15 to the right.
    canvas.sprite(digits, centre - half_digit, {.frame = number / 10});
    canvas.sprite(digits, centre + half_digit, {.frame = number % 10});
}

} // namespace ossuvel
