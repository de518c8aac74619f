#pragma once

// The acts that every area performs on the stage, and what they need to know of its objects. The stage is
// reached by kind, so each of them is safe in a room that lacks the object concerned.

#include "engine/instance.h"
#include "shell/vignette.h"
#include "state/destination.h"
#include "state/onstage.h"

namespace ossuvel {

class DeskOccupant;
class hero_parent;

// Where everybody stands to be judged.
inline constexpr Vec2 desk_spot{870, 882};

// What `opt_playroom` is told; `opt_catast` takes the first one too.
namespace playroom_notice {
inline constexpr int next_client = 0;
inline constexpr int automatic_verdict = 1; // the pending verdict is not the player's: no swing
} // namespace playroom_notice

// The base of `main_plate`, the hatch to purgatory.
class Trapdoor : public Instance {
public:
    bool go = false; // somebody is on the way down
};

// The base of `stageend_trigger`, which starts on its notification 0.
class StageEndTrigger : public Instance, public StageEnding {};

// The stage's `target`; null while the desk is free.
DeskOccupant* desk_occupant();
// The same, if it is a client.
hero_parent* client_at_desk();

// The elevator of hell or heaven.
Instance* elevator_of(Destination door);

// Asks the stage, or the catastrophe that is running, for whoever comes next.
void call_next_client();
// Frees the desk, gives the clock its speed back and calls the next client.
void finish_with_desk();

// Gives a verdict on `target` as if the player had, but without the Reaper's swing.
void press_verdict_for_player(Destination door);

void pose_reaper(Sprite pose, double frame = 0);
// The pose in which he reaches for a sign or the hatch.
void reaper_acts();

// False if the stage had ended already.
bool end_stage(StageEnd why);

// The repairman stands at the desk; his ride will call the next client.
bool repairman_waits();

} // namespace ossuvel
