/*
 * Rolls the dangers for one client and creates the object that carries them out. The cage is
 * rolled first and the stealer only if no cage falls, so one roll never brings both. Outside the
 * fate stage a penalty or the stage number opens the way to a hazard; within it fate cards forbid
 * one or raise its odds.
 */
#include "clients/hazards.h"

#include "clients/desk.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr int first_stealer_stage = 43;
constexpr double cage_drop_height = 1000;
constexpr double stealer_run_up = 500; // left of the camera

constexpr Kind plain_stealers[] = {"stealer1"_kind, "stealer2"_kind, "stealer3"_kind, "stealer4"_kind,
                                   "stealer7"_kind, "stealer8"_kind, "stealer9"_kind};
constexpr Kind vengeful_stealers[] = {"stealer1"_kind, "stealer2"_kind, "stealer3"_kind, "stealer4"_kind,
                                      "stealer5"_kind};

bool rolls_cage() {
    if (!in_fate_stage()) return active(Penalty::cages) && rng().one_in(3);
    // no_cages outranks golden_cages, which raises the odds from 1 in 7 to 1 in 3.
    return !active(Card::no_cages) && rng().one_in(active(Card::golden_cages) ? 3 : 7);
}

bool rolls_stealer() {
    const CatastropheMode catastrophe = stage_state().mode_catastrofa;
    if (catastrophe == CatastropheMode::running || catastrophe == CatastropheMode::won) return false;
    if (!in_fate_stage()) return current_stage() >= first_stealer_stage && rng().one_in(2);
    return !active(Card::no_stealers) && rng().one_in(active(Card::violent_stealers) ? 3 : 6);
}

void drop_cage(const Instance& client) {
    Instance* cage = create(cage_kind, client.position);
    if (!cage) return;
    cage->position.y -= cage_drop_height;
    cage->depth = client.depth - 1;
}

void send_stealer() {
    const Kind kind =
        active(Card::vengeful_stealers) ? rng().pick(vengeful_stealers) : rng().pick(plain_stealers);
    // Measuring from the camera's left edge keeps the start out of view wherever the camera is.
    create(kind, {camera().left - stealer_run_up, desk_spot.y});
}

} // namespace

void roll_hazards(const Instance& client) {
    if (frame_clock().paused()) return;
    // In the fate stage with no such cards active, a cage has 1 chance in 7 and a stealer 6/7 *
    // 1/6, which is 1 in 7 again.
    if (rolls_cage()) {
        drop_cage(client);
    } else if (rolls_stealer()) {
        send_stealer();
    }
}

} // namespace ossuvel
