// Sorting: sends whoever is at the desk through the door that they belong to.

#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "engine/objects.h"
#include "playtest/bot/bot.h"
#include "stage/elevators.h"
#include "stage/plate.h"
#include "stage/verdict_input.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

// A destination without an elevator goes by the main plate, which is ready while its go is unset.
bool door_is_ready(Destination door) {
    return has_elevator(door) ? elevator_to(door).is_free() : !first<main_plate>()->go;
}

bool choose(const Bot& bot, Destination controls) {
    if (bot.by_pad)
        return bot.pad(
            PerDestination<PadButton>{PadButton::left, PadButton::right, PadButton::down}[controls]);
    if (!has_elevator(controls)) return bot.click(*first<main_plate>());
    return bot.click(elevator_to(controls).start);
}

// Readiness is asked of the client's own destination, but the press goes to the controls that
// controls_for gives for it. If the door is not ready, no input is given and the frame is left
// unclaimed.
bool sort_clients(const Bot& bot) {
    const DeskOccupant* occupant = desk_occupant();
    if (!occupant || !occupant->can_be_judged() || frame_clock().paused()) return false;
    return door_is_ready(occupant->p_where) && choose(bot, controls_for(occupant->p_where));
}

const Bot::Lesson lesson(Skill::stage, sort_clients);

} // namespace
} // namespace ossuvel
