/*
 * Moves the stage on when the desk is free. bring_next_client tries its outcomes in a fixed order,
 * so the queue is reached only when nothing before it has claimed the turn. take_head_of_queue
 * prepares stageherolist before reading it, refilling it if empty and putting a due phone call in
 * front. The catastrophe's chance and the phone call's flag lie in shared state and are cleared on
 * use, so later calls find them spent.
 */
#include "stage/next_client.h"

#include <utility>

#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "clients/queue.h"
#include "clients/spy_agents.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "stage/stage_clock.h"
#include "state/fate_cards.h"
#include "state/fate_state.h"
#include "state/hero_pools.h"
#include "state/onstage.h"

namespace ossuvel {
namespace {

// Neither a catastrophe nor a lengthy visitor begins this close to the end of the main time.
constexpr double closing_seconds = 5;
constexpr int fate_day_halfway_clients = 30;

bool closing_time() {
    return stage_state().stagetimer >= stage_state().stagetimermax - closing_seconds;
}

// Clients or time, whichever gets there first. With a rightcountmax of 15 outside a fate stage,
// halfway is 7.5, so a rightcount of 8 reaches it.
bool half_done() {
    const StageState& stage = stage_state();
    const double halfway = in_fate_stage() ? fate_day_halfway_clients : stage.rightcountmax / 2.0;
    return stage.rightcount >= halfway || stage.stagetimer >= stage.stagetimermax / 2;
}

// Once a stage at the most.
void roll_for_catastrophe() {
    StageState& stage = stage_state();
    if (stage.mode_catastrofa != CatastropheMode::none || stage.chance_catastrofa <= 0) return;
    if (!half_done() || closing_time()) return;
    // Spent before the roll, so a failed roll is not repeated; the returns above keep the chance
    // for a later call.
    const double chance = std::exchange(stage.chance_catastrofa, 0);
    if (rng().integer(100) > chance) return;
    scrMusicPlay(MusicMode::rush);
    create("catast_starter"_kind);
}

bool fate_phone_due() {
    return in_fate_stage() && fate_state().mainquestplay && fate_state().all_quotas_met();
}

bool office_is_open() {
    if (!stage_state().main_time_over()) return true;
    return in_fate_stage() && !active(Card::no_overtime) && !overtime_over();
}

void clean_queue_near_closing() {
    if (in_fate_stage() && closing_time()) scrStageListGeneratorDLC_clean();
}

// Cleaning comes before the emptiness check, so a queue that it empties is refilled at once, and
// again after the refill, whose entries have not been through it.
void prepare_queue() {
    clean_queue_near_closing();
    if (hero_pools().stageherolist.empty()) {
        refill_queue();
        clean_queue_near_closing();
    }
    if (fate_phone_due()) {
        fate_state().mainquestplay = false;
        hero_pools().enqueue("fate_phone_stageend"_kind, 0);
    }
}

} // namespace

void bring_next_client() {
    const StageState& stage = stage_state();
    if (stage.rightcount >= stage.rightcountmax) end_stage(StageEnd::otpravka);
    if (stage.stage_end) return;
    roll_for_catastrophe();
    if (in_catastrophe()) return;
    // While the phone call is due no agent is brought, and the turn passes on to the queue.
    if (!fate_phone_due() && bring_due_agent()) return;
    if (office_is_open()) {
        take_head_of_queue();
    } else {
        end_stage(StageEnd::vremya);
    }
}

void take_head_of_queue() {
    prepare_queue();
    std::vector<Kind>& queue = hero_pools().stageherolist;
    if (queue.empty()) return;
    onstage().onstage_nohit = true;
    Instance* arrival = create(queue.front(), desk_spot);
    queue.erase(queue.begin()); // only now: an arrival queues its companion at position 1
    // A null or an arrival of another type gets no cards.
    if (auto* client = dynamic_cast<hero_parent*>(arrival)) {
        client->apply_hat_cards();
        client->apply_destination_cards();
    }
}

void refill_queue() {
    if (in_fate_stage()) {
        scrStageListGeneratorDLC();
    } else {
        scrStageListGenerator();
    }
}

} // namespace ossuvel
