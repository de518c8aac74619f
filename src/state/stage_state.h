#pragma once

#include <array>
#include <optional>

#include "engine/handle.h"
#include "engine/records.h"
#include "state/destination.h"
#include "state/stages.h"

namespace ossuvel {

// Whatever can stand at the desk: a client, a crate, a phone call, a horseman's event.
class DeskOccupant;
class hero_parent;

// How far the stage's one catastrophe has come.
enum class CatastropheMode { none, running, won, lost };

inline constexpr int full_health = 3;
inline constexpr int max_spy_agents = 6;

// The stage being played.
struct StageState {
    int current_stage = 0;  // see stages.h; 0 before the first
    bool stage_end = false; // somebody has ended the stage
    bool player_surrend = false;

    // The clock, in seconds. It counts up.
    double stagetimer = 0;
    double stagetimermax = 5;
    double stagetimerK = 1; // its speed
    // The fate day's overtime: the present allowance, its floor, and what each renewal takes off it.
    double addstagetimermax = 10;
    double addstagetimermin = 3;
    double addstagetimerstep = 0.5;
    double hellstage_timer = 31; // seconds left in the bureaucrat's hell stage

    int rightcount = 0;    // right verdicts so far
    int rightcountmax = 1; // right verdicts that end the stage
    PerDestination<int> health{full_health, full_health, full_health};

    Handle<DeskOccupant> target; // who is being judged
    // Who walks to each elevator or rides it.
    Handle<DeskOccupant> target_hell;
    Handle<DeskOccupant> target_heaven;

    // The spy agents not yet sent, and the count of served clients from which each steps in. From index 0.
    std::array<Handle<hero_parent>, max_spy_agents> target_spyagent;
    std::array<std::optional<int>, max_spy_agents> onstage_turnagent;

    CatastropheMode mode_catastrofa = CatastropheMode::none;
    double chance_catastrofa = 0; // percent

    int& hellhealth() { return health[Destination::hell]; }
    int& heavenhealth() { return health[Destination::heaven]; }
    int& purgatoryhealth() { return health[Destination::purgatory]; }
    // For hell and heaven, which have elevators.
    Handle<DeskOccupant>& rider(Destination door) {
        return door == Destination::hell ? target_hell : target_heaven;
    }

    bool all_doors_stand() const {
        return std::ranges::all_of(health, [](int left) { return left > 0; });
    }
    bool main_time_over() const { return stagetimer >= stagetimermax; }
};

inline StageState& stage_state() {
    return record<StageState>();
}

inline int current_stage() {
    return stage_state().current_stage;
}

inline bool in_fate_stage() {
    return current_stage() == fate_stage;
}

inline bool in_catastrophe() {
    return stage_state().mode_catastrofa == CatastropheMode::running;
}

inline bool purgatory_open() {
    return current_stage() >= first_purgatory_stage;
}

} // namespace ossuvel
