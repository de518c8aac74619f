#include "stage/playroom.h"

#include "clients/desk.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "stage/elevators.h"
#include "stage/end_conditions.h"
#include "stage/fate_rules.h"
#include "stage/layout.h"
#include "stage/next_client.h"
#include "stage/setup.h"
#include "stage/stage_clock.h"
#include "stage/verdict_input.h"
#include "state/frame_clock.h"
#include "state/platform_flags.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int gag_timer = 5;
constexpr int least_seconds_between_gags = 20;
constexpr int most_seconds_between_gags = 50;

} // namespace

void opt_playroom::on_create() {
    depth = depths::text;
    scrScreenConfig();
    set_up_stage();
    schedule_gag();
}

void opt_playroom::on_room_start() {
    scrScreenConfig();
    set_room_persistent(playroom, false);
    scrMusicPlay(MusicMode::stage);
    create<effect_screenblack>();
}

void opt_playroom::on_notify(int number) {
    if (number == playroom_notice::next_client) bring_next_client();
    if (number == playroom_notice::automatic_verdict) manualpress = false;
}

void opt_playroom::on_timer(int) {
    if (in_fate_stage()) create("fn_lottery"_kind);
    schedule_gag();
}

void opt_playroom::on_update() {
    lower_fridge_when_due();
    start_after_briefing();
    advance_stage_clock();
    for (Destination door : elevator_doors) elevator_to(door).leave_once_boarded();
    take_verdicts(manualpress);
}

void opt_playroom::on_late_update() {
    watch_end_conditions();
}

namespace {

// The faint pause picture in the top right corner of phones and tablets, where a touch opens the options.
constexpr Vec2 pause_picture_offset{-30, 15}; // from the camera's top right
constexpr double pause_picture_scale = 2;
constexpr double pause_picture_width = 32 * pause_picture_scale; // its art, to the left of its origin
constexpr double pause_picture_gap = 8;
constexpr double talk_right_margin = 32; // that the talk keeps anyway

} // namespace

TextGrid desk_talk_grid() {
    if (!platform_flags().isdevice) return camera_wide_grid();
    return camera_wide_grid(pause_picture_width - pause_picture_offset.x + pause_picture_gap -
                            talk_right_margin);
}

void opt_playroom::on_draw(Canvas& canvas) {
    if (!platform_flags().isdevice) return;
    canvas.sprite("s_logo_cross_pause"_sprite, Vec2{camera().right, camera().top} + pause_picture_offset,
                  {.scale = {pause_picture_scale, pause_picture_scale}, .alpha = 0.25});
}

void opt_playroom::schedule_gag() {
    start_timer(gag_timer,
                frames_per_second * rng().integer(least_seconds_between_gags, most_seconds_between_gags));
}

// Death, or the quota cards of a fate day, hold the pause until they are done.
void opt_playroom::start_after_briefing() {
    if (started_ || frame_clock().paused()) return;
    started_ = true;
    take_head_of_queue();
}

} // namespace ossuvel
