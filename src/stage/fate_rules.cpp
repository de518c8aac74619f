/*
 * Holds the stage's side of the fate cards: the objects they place, the fridge, and the extra
 * results of a wrong verdict. The functions keep no state of their own; they look at the active
 * cards and the stage at each call. For a mistake the order matters: note_fate_day_mistake belongs
 * before the charge, and deal_collateral_damage after it, since it reads the health that the
 * charge has left.
 */
#include "stage/fate_rules.h"

#include "clients/desk.h"
#include "shell/prelude.h"
#include "stage/doors.h"
#include "stage/elevators.h"
#include "stage/popups.h"
#include "stage/stage_clock.h"
#include "state/fate_cards.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

constexpr double fridge_x = 1200;
constexpr int devil_gag_chance = 10;

struct CardProp {
    Card card;
    Kind kind;
    Vec2 position{};
    std::optional<double> depth{};
};

double above_view() {
    return camera().top - 200;
}

// Built anew at each call because two of the places depend on where the camera is. A card may have
// several rows, one for each object, and a row without a depth leaves the object the one it was
// created with.
std::vector<CardProp> card_props() {
    return {
        {Card::spy_scanner, "fatecard_222_item1"_kind, {720, 800}},
        {Card::lava_tide, "fatecard_300_trigger"_kind},
        {Card::drifter, "fatecard_301_item1"_kind, {1000, 700}, -1},
        {Card::drifter, "fatecard_301_item4"_kind, {1200, 670}, 1},
        {Card::drifter, "fatecard_301_item4"_kind, {700, 690}, 0},
        {Card::darkness, "fatecard_302_trigger"_kind},
        {Card::ghosts, "fatecard_306_trigger"_kind},
        {Card::double_time, "fatecard_307_item1"_kind, {1000, 1100}},
        {Card::underwater, "fatecard_308_trigger0"_kind},
        {Card::underwater, "fatecard_308_trigger1"_kind},
        {Card::slow_walk, "fatecard_601_trigger"_kind},
        {Card::creeping_creature, "fatecard_612_item1"_kind, {1650, 650}},
        {Card::heaven_shooter, "fatecard_613_item1"_kind, {632, 780}},
        {Card::spider, "fatecard_701_item1"_kind, {1000, above_view()}},
        {Card::desk_ghost, "fatecard_706_trigger"_kind, {1000, above_view()}},
    };
}

// One mistake never breaks both elevators.
Destination collateral_victim(Destination wronged) {
    using enum Destination;
    if (wronged == purgatory) return rng().pick({heaven, hell});
    const Destination other = wronged == hell ? heaven : hell;
    const auto& health = stage_state().health;
    // If the mistake has just broken hell and heaven is at 1, the blow goes to purgatory. With
    // heaven at 2, either of the two may be hit.
    return health[wronged] == 0 && health[other] == 1 ? purgatory : rng().pick({other, purgatory});
}

} // namespace

void place_card_props() {
    for (const CardProp& prop : card_props()) {
        if (!active(prop.card)) continue;
        Instance* placed = create(prop.kind, prop.position);
        if (placed && prop.depth) placed->depth = *prop.depth;
    }
}

void lower_fridge_when_due() {
    constexpr Kind fridge = "playroom_holodilnik"_kind; // "holodilnik": fridge
    // The exists test keeps this to one fridge at a time and also brings the next once the last is
    // gone, so the function can be called repeatedly.
    if (!in_fate_stage() || frame_clock().paused() || active(Card::no_fridge) || exists(fridge)) return;
    // Under water it does not wait for the main time to end.
    if (stage_state().main_time_over() || active(Card::underwater)) create(fridge, {fridge_x, above_view()});
}

void note_fate_day_mistake(Destination door) {
    if (door == Destination::heaven && rng().integer(100) <= devil_gag_chance)
        create("fn_lucifer"_kind, {elevator_to(door).position.x, camera().bottom});
    if (active(Card::agent_ends_day)) fate_cards().agent_ends_day.armed = true;
    bank_spent_overtime();
}

void deal_collateral_damage(Destination wronged) {
    if (!active(Card::collateral_damage)) return;
    const Destination victim = collateral_victim(wronged);
    // Takes the health directly, past charge_mistake, so no shield can forgive this blow and
    // fragile doors lose just 1.
    lose_health(victim);
    if (has_elevator(wronged)) {
        show_blow(victim);
    } else {
        // When purgatory was wronged, a blow passed on to hell shows its pop-up without the debris
        // that show_blow would add.
        show_door_health(victim);
    }
}

} // namespace ossuvel
