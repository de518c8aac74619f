/*
 * Counts a served client towards the stage total, the fate quotas and the pay. count_served()
 * leads: it raises rightcount, lets a fate stage renew its overtime and advance a quota, and goes
 * on to the pay only if the total is a new high.
 */
#include "stage/tally.h"

#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/fate_state.h"
#include "state/onstage.h"

namespace ossuvel {
namespace {

constexpr int most_bonus_skulls = 15;

// Fate values the work that is done beyond the quotas or the hours.
void count_for_fate(Destination door) {
    // Asked before advance_quota(), so a client who completes the last quota within the main time
    // does not count yet.
    if (fate_state().all_quotas_met() || stage_state().main_time_over()) ++onstage().onstage_fate;
    renew_overtime();
    advance_quota(door, quota_points_per_client());
}

void pay_for_client() {
    if (active(Card::double_quota)) return;
    Onstage& day = onstage();
    day.onstage_skulls += 1 + (active(Card::double_skulls) ? fate_cards().double_skulls.extra_skulls : 0);
    if (day.onstage_nohit && !in_fate_stage())
        day.onstage_bskulls = std::min(day.onstage_bskulls + 1, most_bonus_skulls);
}

} // namespace

void count_served(Destination door) {
    const int served = ++stage_state().rightcount;
    if (in_fate_stage()) count_for_fate(door);
    // onstage_clients holds the highest total so far. After take_back_served() lowers 5 to 4, the
    // next client makes it 5 again and earns nothing.
    if (served <= onstage().onstage_clients) return;
    ++onstage().onstage_clients;
    pay_for_client();
}

void take_back_served() {
    int& served = stage_state().rightcount;
    served = std::max(served - 1, 0);
}

void advance_quota(Destination door, int amount) {
    FateState& fate = fate_state();
    if (fate.quota_met(door)) return;
    fate.fc[door] = std::min(fate.fc[door] + amount, fate.fc_max[door]);
    show_quota(door);
}

int quota_points_per_client() {
    return 1 + (active(Card::double_quota) ? fate_cards().double_quota.extra_count : 0);
}

} // namespace ossuvel
