/*
 * Keeps the stage's timer, which runs through the main time up to stagetimermax and then through
 * an overtime of addstagetimermax more. advance_stage_clock() moves it by a frame, while the other
 * functions test it, push it towards the end of the main time, or put it back there and resize the
 * overtime.
 */
#include "stage/stage_clock.h"

#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "shell/prelude.h"
#include "state/fate_state.h"
#include "state/frame_clock.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// They cannot be dealt with in the few seconds of an overtime.
constexpr std::array slow_visitors{"crate_lockpick"_kind, "hero_eventwar"_kind, "boiler_eventhung"_kind,
                                   "reaper_phone"_kind,   "pranker_phone"_kind, "hero_burocrat"_kind};

bool overtime_is_held() {
    if (exists("eventplag_trigger"_kind)) return true;
    const DeskOccupant* visitor = desk_occupant();
    // With nobody at the desk, only the trigger above can hold the overtime.
    if (!visitor) return false;
    return visitor->client_class == ClientClass::skorohod ||
           std::ranges::any_of(slow_visitors, [=](Kind kind) { return visitor->is_a(kind); });
}

double end_of_overtime() {
    return stage_state().stagetimermax + stage_state().addstagetimermax;
}

} // namespace

void advance_stage_clock() {
    if (frame_clock().paused() || in_catastrophe()) return;
    StageState& stage = stage_state();
    const double elapsed = dt() * stage.stagetimerK;
    if (in_fate_stage()) {
        fate_state().fate_stagetimer += elapsed;
        // fate_stagetimer has already been advanced, so it runs on while a held overtime freezes
        // the stage's own timer.
        if (stage.main_time_over() && overtime_is_held()) return;
    }
    stage.stagetimer = std::min(stage.stagetimer + elapsed, end_of_overtime());
}

bool overtime_over() {
    return reached(stage_state().stagetimer, end_of_overtime());
}

void skip_main_time(double seconds) {
    StageState& stage = stage_state();
    if (!stage.main_time_over()) ramp(stage.stagetimer, stage.stagetimermax, seconds);
}

void end_main_time() {
    skip_main_time(stage_state().stagetimermax);
}

void bank_spent_overtime() {
    StageState& stage = stage_state();
    if (!in_fate_stage() || stage.stagetimer <= stage.stagetimermax) return;
    // With a limit of 120, a timer at 123.25 and an overtime of 10, 3 seconds are given up and 7
    // remain. The odd 0.25 is forgiven as the timer returns to 120.
    stage.addstagetimermax = whole(stage.addstagetimermax - whole(stage.stagetimer - stage.stagetimermax));
    stage.stagetimer = stage.stagetimermax;
}

void renew_overtime() {
    StageState& stage = stage_state();
    if (!stage.main_time_over()) return;
    stage.stagetimer = stage.stagetimermax;
    stage.addstagetimermax =
        std::max(stage.addstagetimermax - stage.addstagetimerstep, stage.addstagetimermin);
}

} // namespace ossuvel
