/*
 * Plays a desk visit that is interrupted by another room. The demon speaks, a timer sends the
 * player to the hell stage, and the outcome left in onstage() is read when the room starts again.
 * That sets his second speech and timerfail_, which the leave timer checks before he fades out and
 * frees the desk.
 */
#include "minigames/bureaucrat.h"

#include "clients/desk.h"
#include "minigames/visit.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int speech_frames = 180;
constexpr int speech_row = 44; // of tr_text_common
enum SpeechField { request, thanks, complaint };

} // namespace

void hero_burocrat::on_create() {
    animate("s_hero_burocrat"_sprite, 0.1);
    depth = depths::client;
    client_class = ClientClass::burocrat;
    s_race = Race::demon;
    stage_state().stagetimerK = 0;
    take_desk();
    appear_in_fog();
    say(tr_text_common(speech_row, request), 200);
    start_timer(depart, speech_frames);
}

void hero_burocrat::on_timer(int timer) {
    if (timer == depart) return try_to_depart();
    if (timerfail_) dock_the_day();
    fog.puff(position);
    hp = -1;
}

void hero_burocrat::try_to_depart() {
    if (stage_state().stage_end) return;
    // A pause puts the trip off by a frame at a time until the clock runs again.
    if (frame_clock().paused()) return start_timer(depart, 1);
    destroy_all("hero_dialog1"_kind);
    visit_from_stage("hellstageroom"_room);
}

void hero_burocrat::on_room_start() {
    HellStageOutcome& outcome = onstage().onstage_burocrat;
    if (outcome != HellStageOutcome::lost && outcome != HellStageOutcome::survived) return;
    // Marking the outcome as applied keeps a later room start from counting it twice.
    timerfail_ = std::exchange(outcome, HellStageOutcome::applied) == HellStageOutcome::lost;

    double& clock = stage_state().stagetimer;
    if (!timerfail_ && active(Card::bureaucrat_refund))
        clock = std::max(0.0, clock - fate_cards().bureaucrat_refund.seconds);
    say(tr_text_common(speech_row, timerfail_ ? complaint : thanks));
    start_timer(leave, speech_frames);
}

// Takes the seconds that the hell stage had left, but spares a day that is nearly over.
void hero_burocrat::dock_the_day() const {
    StageState& stage = stage_state();
    // With a stagetimermax of 300, a clock at 270 and 31 seconds left give 301, cut to 295; from
    // 280 on nothing is added.
    if (stage.stagetimer < stage.stagetimermax - 20)
        stage.stagetimer = std::min(stage.stagetimer + stage.hellstage_timer, stage.stagetimermax - 5);
}

void hero_burocrat::on_update() {
    if (hp == 1) return fade_in();
    if (!fog.fade_out(alpha)) return;
    destroy();
    finish_with_desk();
}

} // namespace ossuvel
