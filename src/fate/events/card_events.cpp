/*
 * Small helpers shared by the queue games, which act by writing to the stage state, the onstage
 * state or the piece they are given.
 */
#include "fate/events/card_events.h"

#include "clients/desk.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "stage/desk/reaper.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {

// Nothing here starts the clock again; that is left to whoever ends the game.
void stop_day_clock() {
    stage_state().stagetimerK = 0;
}

void win_fates_favour(int achievement) {
    onstage().onstage_fate += 10;
    scrAchievementDLC(achievement);
}

bool shotgun_busy() {
    return reaper_pose_frame(reaper_pose::shotgun1).has_value();
}

// It does not ask shotgun_busy() itself, so a caller that must not interrupt a shot has to ask
// first.
void fire_shotgun(double first_frame) {
    pose_reaper(reaper_pose::shotgun1, first_frame);
    scrSoundPlay("sound_shotgun"_sound);
}

void scatter(FallingPiece& piece, double sideways, double gravity) {
    piece.velocity.x = rng().real(-sideways, sideways);
    piece.velocity.y = -rng().real(1, 6);
    piece.gravity = gravity;
    // The choices leave out everything between -1 and 1, so no piece flies without a visible turn.
    piece.spin = rng().pick({-2.5, -2.0, -1.5, -1.0, 1.0, 1.5, 2.0, 2.5});
}

} // namespace ossuvel
