/*
 * Turns a press into a verdict. For each door in turn, take_verdicts looks for an occupant who can
 * be judged, then for a press by the game or the player, and lets the trapdoor, a cage and
 * door_admits object before pass_verdict runs.
 */
#include "stage/verdict_input.h"

#include "clients/desk.h"
#include "clients/desk_occupant.h"
#include "shell/prelude.h"
#include "stage/elevators.h"
#include "stage/plate.h"
#include "stage/verdict.h"
#include "state/fate_cards.h"
#include "state/frame_clock.h"
#include "state/input_state.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr Kind cage = "penalty_cage"_kind;
constexpr int rattle = 0;

DeskOccupant* awaiting_verdict() {
    if (frame_clock().paused() || stage_state().stage_end) return nullptr;
    DeskOccupant* occupant = desk_occupant();
    return occupant && occupant->can_be_judged() ? occupant : nullptr;
}

bool pointer_chooses(Destination door) {
    if (door == Destination::purgatory) return pointer_pressed() && first<main_plate>()->under_pointer();
    return pointer_pressed_in(door == Destination::hell ? hell_press_zone : heaven_press_zone);
}

bool player_chooses(Destination door) {
    // Only the player's presses go through the mirror: with it, Pad::left sends to heaven. A press
    // by the game names the door itself.
    const Destination controls = controls_for(door);
    return pointer_chooses(controls) || pressed(binding_of(controls)) || pressed(pad_button_for(controls));
}

bool lava_covers_trapdoor() {
    return active(Card::lava_tide) && reached(fate_cards().lava_tide.rise, fate_cards().lava_tide.full_rise);
}

bool trapdoor_takes(const DeskOccupant& occupant) {
    // hand_over sets go for a door without an elevator, so the trapdoor takes nobody else until it
    // is cleared.
    if (!purgatory_open() || first<main_plate>()->go || !occupant.fits_trapdoor()) return false;
    return !lava_covers_trapdoor() || occupant.is_a("crate_lockpick"_kind);
}

} // namespace

Destination controls_for(Destination door) {
    if (!active(Penalty::mirror) || !has_elevator(door)) return door;
    return door == Destination::hell ? Destination::heaven : Destination::hell;
}

// A verdict that the game has pressed shuts the player out until its door has taken it.
void take_verdicts(bool& manualpress) {
    // Copied before the loop, so the reset below does not let the player in for the remaining
    // doors of this call.
    const std::optional<Destination> pressed_by_game = input_state().button_key_virtual;
    for (Destination door : every<Destination>) {
        // Asked again for each door, because a verdict passed for the one before may have emptied
        // the desk or ended the stage.
        DeskOccupant* occupant = awaiting_verdict();
        if (!occupant) return;
        if (pressed_by_game ? *pressed_by_game != door : !player_chooses(door)) continue;
        if (door == Destination::purgatory && !trapdoor_takes(*occupant)) continue;
        if (exists(cage)) return notify_all(cage, rattle);
        // The game's press is spent here even if door_admits then declines, while a closed
        // trapdoor or a cage leaves it waiting.
        input_state().button_key_virtual.reset();
        if (!door_admits(door, *occupant)) continue;
        pass_verdict(door, *occupant, manualpress);
        manualpress = true;
    }
}

} // namespace ossuvel
