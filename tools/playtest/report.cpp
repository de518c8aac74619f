/*
 * Turns the running game's state into plain text for scripts to print. Both reports only read the
 * engine's records, run no frame and end each line with a newline, so they can be asked for
 * between any two commands.
 */
#include "playtest/report.h"

#include <fmt/core.h>

#include "clients/desk_occupant.h"
#include "engine/clock.h"
#include "engine/objects.h"
#include "engine/rooms.h"
#include "state/frame_clock.h"
#include "state/save_slot.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// An empty desk still gives both keys, with the value none, so the line keeps the same fields.
std::string target_report() {
    const DeskOccupant* target = stage_state().target.get();
    if (!target) return "target=none p_where=none";
    return fmt::format("target={} p_where={}", target->kind().name(), name_of(target->p_where));
}

} // namespace

std::string state_report() {
    StageState& stage = stage_state();
    // The d format writes stage_end as 0 or 1.
    return fmt::format(
        "room={} frame={} current_stage={} gamepause={} stage_end={:d} stagetimer={:.2f} rightcount={} "
        "hellhealth={} heavenhealth={} purgatoryhealth={} mode_catastrofa={} money={} {}\n",
        current_room().name(), run_clock().frames, stage.current_stage, number_of(frame_clock().gamepause),
        stage.stage_end, stage.stagetimer, stage.rightcount, stage.hellhealth(), stage.heavenhealth(),
        stage.purgatoryhealth(), number_of(stage.mode_catastrofa), save_slot().money, target_report());
}

// With no instances the result is empty. The g format drops trailing zeros, so 320.0 is written as
// 320 and 12.5 stays as it is.
std::string objects_report() {
    std::string lines;
    for (const Instance& instance : every_instance())
        lines +=
            fmt::format("{} {:g} {:g}\n", instance.kind().name(), instance.position.x, instance.position.y);
    return lines;
}

} // namespace ossuvel
