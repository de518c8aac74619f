/*
 * Runs the desk visit of a squad whose soldiers the player must knock away one press at a time
 * before a countdown ends. on_create fills soldiers_ in shuffled order and hits remove from the
 * back, so the last entry is the soldier in front. An empty vector wins the event, while a spent
 * countdown_ is cleared and the squad takes the desk and goes to heaven.
 */
#include "hub/events/squad.h"

#include "clients/desk.h"
#include "engine/audio.h"
#include "engine/registry.h"
#include "hub/events/events.h"
#include "shell/help_icons.h"
#include "shell/leftovers.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr EventRecord event{Horseman::war,         saves::firsteventwar1,          saves::eventwar1count,
                            Achievement::eventwar, Statistic::stat_eventwar_count, 0};
constexpr Kind fallen_soldier = "hero_eventwar_dead"_kind;
constexpr Sound war_cry = "sound_event_war_cry"_sound;

constexpr std::array<std::pair<Sprite, Sound>, 3> looks{{
    {"s_hero_eventwar1"_sprite, "sound_event_war_fall1"_sound},
    {"s_hero_eventwar2"_sprite, "sound_event_war_fall2"_sound},
    {"s_hero_eventwar3"_sprite, "sound_event_war_fall3"_sound},
}};

} // namespace

void hero_eventwar::on_create() {
    // Moves start along with position, so code that works from start sees the shifted place too.
    position.x = start.x -= 96;
    depth = depths::client;
    client_class = ClientClass::skorohod;
    s_race = Race::demon;
    p_where = Destination::hell;
    p_fail_text = event.explanation();
    stage_state().stagetimerK = 0;

    const bool first_time = event.begin();
    const int strength = in_fate_stage() ? rng().integer(12, 17) : first_time ? 4 : rng().integer(6, 12);
    // Spreads the squad evenly: with a strength of 4 the offsets are -40, 0, 40 and 80.
    for (int place = 1; place <= strength; ++place)
        soldiers_.push_back({-80 + 160.0 * place / strength, rng().integer(2)});
    // Without the shuffle the soldiers would fall strictly from right to left.
    rng().shuffle(soldiers_);

    appear_in_fog();
    show_counted_help(saves::eventwar1_button, 3, position + Vec2{0, 100}, {HelpInput::key_or_click});
    if (gamepad_mode()) scrCreateGamepadButton(position + Vec2{0, 200}, Pad::a, 2);
}

void hero_eventwar::on_update() {
    if (soldiers_.empty()) {
        destroy();
        return event.win();
    }
    if (hp == 1) {
        if (!audio().is_playing(war_cry)) scrSoundPlay(war_cry);
        fade_in();
    }
    walk_to_cabin();
    count_down(open_timer_);

    // holds_out() guards the dereferences of countdown_ in run_countdown and knock_one_away.
    if (!holds_out() || !fully_shown() || frame_clock().paused()) return;
    run_countdown();
    // Asked again because run_countdown may just have emptied countdown_.
    if (holds_out() && is_hit()) knock_one_away();
}

void hero_eventwar::run_countdown() {
    if (active(Card::war_archer) && count_down(until_arrow_)) {
        until_arrow_ = 1;
        create("fatecard_611_item1"_kind, position);
    }
    if (!count_down(*countdown_)) return;
    // Clearing it makes takes_verdicts() true before the verdict below is pressed.
    countdown_.reset();
    stage_state().stagetimerK = 1;
    take_desk();
    press_verdict_for_player(Destination::heaven);
}

bool hero_eventwar::is_hit() {
    // The timer is tested first, so no input is read until 0.2 seconds have passed since the last
    // hit.
    return open_timer_ == 0 && (pointer_pressed_in(Rect{-100, -128, 100, 256}.moved(position)) ||
                                pressed(Binding::action) || take(Pad::a));
}

void hero_eventwar::knock_one_away() {
    open_timer_ = 0.2;
    // A hit leaves at least one second: 0.4 becomes 1.0, while 5 stays 5.
    countdown_ = std::max(*countdown_, 1.0);
    reaper_acts();
    play_menu_click();

    const auto [picture, cry] = looks.at(soldiers_.back().look);
    FallingPiece& fallen =
        create_as<FallingPiece>(fallen_soldier, position + Vec2{soldiers_.back().offset, 0});
    fallen.sprite = picture;
    fallen.depth = depth - 1;
    fallen.velocity.y = -2;
    fallen.gravity = 1;
    fallen.spin = rng().sign();
    scrSoundPlay(cry);
    // Must come last, since the lines above read the look and offset from back().
    soldiers_.pop_back();
}

void hero_eventwar::on_draw(Canvas& canvas) {
    for (const Soldier& soldier : soldiers_) {
        // Compares addresses, not contents, so just the soldier who falls next is white.
        const Color shade = &soldier == &soldiers_.back() ? colors::white : colors::grey;
        canvas.sprite(looks.at(soldier.look).first, position + Vec2{soldier.offset, 0},
                      {.angle = angle, .tint = shade, .alpha = alpha});
    }
}

void register_war_event(Registry& registry) {
    registry.add<hero_eventwar>();
    registry.add_kind(fallen_soldier);
}

} // namespace ossuvel
