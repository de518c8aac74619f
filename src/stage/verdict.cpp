#include "stage/verdict.h"

#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "clients/spy_agents.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "stage/desk/reaper.h"
#include "stage/doors.h"
#include "stage/elevators.h"
#include "stage/fate_rules.h"
#include "stage/plate.h"
#include "stage/popups.h"
#include "stage/tally.h"
#include "stage/verdict_hooks.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

struct Door {
    Statistic right_verdicts;
    Sound send;
    std::array<Sprite, 2> poses;
};

constexpr PerDestination<Door> doors{
    Door{Statistic::stat_tohell_count, "sound_send"_sound, {reaper_pose::left, reaper_pose::left2}},
    Door{Statistic::stat_toheaven_count, "sound_send"_sound, {reaper_pose::right, reaper_pose::right2}},
    Door{Statistic::stat_topurgatory_count,
         "sound_send_purgatory"_sound,
         {reaper_pose::action, reaper_pose::action}},
};

// Not what the horsemen send. War's squad has the class of a runner.
bool is_person(const DeskOccupant& occupant) {
    return occupant.client_class != ClientClass::crate && occupant.client_class != ClientClass::boiler &&
           !occupant.is_a("hero_eventwar"_kind);
}

void credit_unmasked_agent(const DeskOccupant& occupant) {
    const std::optional<int> slot = agent_slot(occupant);
    if (!slot) return;
    if (*slot == 0) store(saves::firstagent, true);
    post(Achievement::paradoxagent);
    count_up(Statistic::stat_paradoxagent_count);
}

void reward(Destination door, const DeskOccupant& occupant) {
    cards_after_right_verdict(door);
    count_up(doors[door].right_verdicts);
    show_praise(occupant.p_fail_text);
    if (is_person(occupant)) count_served(door);
    credit_unmasked_agent(occupant);
}

// Under the fatal card the day ends in the thick of it, so that the catastrophe is never lost as such.
void lose_catastrophe() {
    if (active(Card::fatal_catastrophe) && end_stage(StageEnd::trouble)) return;
    stage_state().mode_catastrofa = CatastropheMode::lost;
}

void punish(Destination door, const DeskOccupant& occupant) {
    if (in_fate_stage()) note_fate_day_mistake(door);
    const Mistake mistake = charge_mistake(door);
    deal_collateral_damage(door);
    cards_after_wrong_verdict(door);
    show_blow(door, mistake);
    show_error(occupant.p_fail_text);
    if (!in_catastrophe()) {
        create<effect_screenshake2>();
    } else if (!use_up(Bonus::catastrophe_shield)) {
        lose_catastrophe();
    }
}

// On a fate day one client in three goes to hell at gunpoint.
void swing_at(Destination door) {
    if (door == Destination::hell && in_fate_stage() && rng().one_in(3)) {
        pose_reaper(reaper_pose::shotgun1, 1);
        scrSoundPlay("sound_shotgun"_sound);
    } else {
        pose_reaper(rng().pick(doors[door].poses), 0);
    }
}

// Whoever goes to purgatory keeps the desk until the guards have led them off.
void hand_over(Destination door, DeskOccupant& occupant) {
    occupant.send_to(door);
    if (!has_elevator(door)) {
        first<main_plate>()->go = true;
        return;
    }
    stage_state().rider(door) = occupant;
    release_agent(occupant);
    stage_state().target.reset();
}

} // namespace

bool door_admits(Destination door, DeskOccupant& occupant) {
    const bool broken = stage_state().health[door] == 0;
    if (broken) remind_of_broken_door(door);
    if (has_elevator(door) ? !elevator_to(door).is_free() : broken) return false;
    if (occupant.refuses(door)) {
        occupant.protest(door);
        return false;
    }
    return !occupant.p_wherego;
}

void pass_verdict(Destination door, DeskOccupant& occupant, bool by_player) {
    cards_before_verdict(door);
    if (occupant.p_where == door) {
        reward(door, occupant);
    } else {
        punish(door, occupant);
    }
    scrSoundPlay(doors[door].send);
    flash_door(door);
    // A verdict that has ended the stage leaves the Reaper in his closing pose.
    if ((by_player || !has_elevator(door)) && !stage_state().stage_end) swing_at(door);
    hand_over(door, occupant);
}

} // namespace ossuvel
