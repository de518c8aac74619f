/*
 * Carries out the fate cards that react to a verdict, in two rounds around the scoring in
 * pass_verdict. The first round runs while the judged client is still at the desk, since the
 * ghosts copy that client or ask whether there is one. The second does what holds for either
 * outcome, then what follows only from a right or a wrong verdict.
 */
#include "stage/verdict_hooks.h"

#include <utility>

#include "clients/card_hooks.h"
#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "shell/prelude.h"
#include "stage/tally.h"
#include "state/fate_cards.h"

namespace ossuvel {
namespace {

constexpr Vec2 overtime_notice_spot{1110, 920};
constexpr double ghost_free_closing_seconds = 10;

const hero_parent* ordinary_client() {
    const hero_parent* client = client_at_desk();
    return client && !client->is_story_client() ? client : nullptr;
}

// Every ordinary client leaves a ghost behind.
void scrFateCard306(Destination door) {
    const hero_parent* client = ordinary_client();
    if (!active(Card::ghosts) || !client || client->is_a("hero_agr5"_kind)) return;
    Instance* copy = create("fatecard_306_item1"_kind, client->position);
    copy->sprite = client->sprite;
    copy->frame = client->frame;
    dynamic_cast<CardGhost&>(*copy).head_for(door);
}

// The ghost at the desk goes along, and takes some time with it.
void scrFateCard706(Destination door) {
    if (!active(Card::desk_ghost) || !ordinary_client()) return;
    const StageState& stage = stage_state();
    for (CardGhost& ghost : each<CardGhost>("fatecard_706_item1"_kind)) {
        // head_for stands first, so a ghost sets off even in the closing seconds, and one already
        // on its way takes no time again. With a stagetimermax of 300, time is taken only while
        // stagetimer is below 290.
        if (ghost.head_for(door) && stage.stagetimer < stage.stagetimermax - ghost_free_closing_seconds)
            skip_main_time(fate_cards().desk_ghost.seconds_taken);
    }
}

void scrFateQuest_Sides(Destination door) {
    // QuestTask lists heaven before hell and Destination the reverse, so a plain cast would swap
    // the two.
    constexpr PerDestination<QuestTask> tasks{QuestTask::hell, QuestTask::heaven, QuestTask::purgatory};
    for (int point = 0; point < quota_points_per_client(); ++point) scrFateQuest_Cards(tasks[door]);
}

// All three healths are drawn anew.
void scrFateCard205() {
    // A health of 0 means a broken door. A new draw starts at 1 and would mend it, so the card
    // waits until all doors stand.
    if (!active(Card::shuffled_health) || !stage_state().all_doors_stand()) return;
    for (int& health : stage_state().health) health = rng().integer(1, full_health);
}

// The day's first verdict starts the overtime.
void scrFateCard304() {
    if (!active(Card::instant_overtime) || std::exchange(fate_cards().instant_overtime.used, true)) return;
    end_main_time();
    create("fatecard_304_item1"_kind, overtime_notice_spot);
}

// The doubled time is given back only after a faultless run of verdicts.
void scrFateCard307(bool right) {
    auto& card = fate_cards().double_time;
    if (!active(Card::double_time) || !card.item_out) return;
    // Wrong sends count as well: with 8 needed, seven right and one wrong reach 8, but refund
    // stays false.
    card.sends = std::min(card.sends + 1, card.sends_needed);
    if (!right) card.refund = false;
}

void scrFateCard412() {
    if (active(Card::right_sends_hasten)) skip_main_time(fate_cards().right_sends_hasten.seconds);
}

void scrFateCard413() {
    if (!active(Card::wrong_sends_rewind) || stage_state().main_time_over()) return;
    ramp(stage_state().stagetimer, 0, fate_cards().wrong_sends_rewind.seconds);
}

// Some of the food falls into the lava.
void scrFateCard501() {
    if (!active(Card::mistakes_cost_food)) return;
    const double x = camera().left + rng().integer(100, whole(camera().width()) - 100);
    create("fatecard_501_item1"_kind, {x, camera().top - 200});
}

// The flood begins.
void scrFateCard513() {
    constexpr Kind flood = "fatecard_513_trigger"_kind;
    if (active(Card::flood) && !exists(flood)) create(flood);
}

void cards_after_any_verdict(Destination door, bool right) {
    scrFateQuest_Sides(door);
    scrFateCard205();
    scrFateCard304();
    scrFateCard307(right);
}

} // namespace

void cards_before_verdict(Destination door) {
    scrFateCard306(door);
    scrFateCard706(door);
}

void cards_after_right_verdict(Destination door) {
    cards_after_any_verdict(door, true);
    scrFateCard412();
}

void cards_after_wrong_verdict(Destination door) {
    // This must come first: scrFateCard304 may call end_main_time, and scrFateCard413 asks
    // main_time_over before it rewinds.
    cards_after_any_verdict(door, false);
    scrFateCard413();
    scrFateCard501();
    scrFateCard513();
}

} // namespace ossuvel
