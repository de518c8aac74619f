#include "stage/end_conditions.h"

#include "clients/desk.h"
#include "stage/doors.h"
#include "stage/stage_clock.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

// Used up by the asking, whether or not the repairman can help.
bool spend_rescue() {
    if (!in_fate_stage()) return use_up(Bonus::repairman);
    const bool held = active(Card::repairman);
    deactivate(Card::repairman);
    return held;
}

void settle_broken_door() {
    if (spend_rescue() && call_repairman()) return;
    end_stage(stage_state().purgatoryhealth() == 0 ? StageEnd::zdorovyaguards : StageEnd::zdorovyelift);
}

// In the base game the overtime is only for whoever is already at the desk.
bool time_is_up() {
    if (in_fate_stage()) return overtime_over();
    const StageState& stage = stage_state();
    if (stage.rightcount >= stage.rightcountmax) return false;
    return stage.target ? overtime_over() : stage.main_time_over();
}

} // namespace

void watch_end_conditions() {
    const StageState& stage = stage_state();
    if (stage.stage_end) return;
    if (!stage.all_doors_stand()) {
        settle_broken_door();
    } else if (time_is_up()) {
        end_stage(StageEnd::vremya);
    } else if (stage.player_surrend) {
        end_stage(StageEnd::surrend);
    }
}

} // namespace ossuvel
