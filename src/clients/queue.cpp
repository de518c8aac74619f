/*
 * Composes the stage's queue out of the pools, which must have been built before. Both generators
 * append the bulk first, shuffle it, and only then insert whatever needs a certain place, ending
 * with a neutral at the front. The base game decides by the stage number and the saves: what the
 * player already knows goes into the shuffle, what is new is placed early. The fate day decides by
 * the active cards and chance instead. The tables of families and events serve both.
 */
#include "clients/queue.h"

#include "clients/kind_list.h"
#include "engine/random.h"
#include "state/fate_cards.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

struct Family {
    Pool pool;
    int count; // in a queue
    int opens; // the stage on which it first comes
    // Read only for the fate day; the base game keeps families away through
    // stays_away_this_time().
    std::optional<Card> banned_by;
};

constexpr Family families[] = {
    {Pool::demon, 10, 1, Card::no_demons},
    {Pool::metal, 4, 16, Card::no_metal_clients},
    {Pool::killer, 4, 32, {}},
    {Pool::kupidon, 4, 36, {}},
    {Pool::skorohod, 4, 37, {}},
    {Pool::angel, 4, 38, {}},
    {Pool::priest, 4, 40, {}},
    {Pool::clown, 4, 46, {}},
    {Pool::arhangel, 4, 48, {}},
    {Pool::arhdemon, 4, 48, Card::no_demons},
};

// An event that takes a client's turn, at most once in a queue.
struct Event {
    Kind kind;
    int opens;
    // While this is unmet the base game puts the event near the front; afterwards the event is
    // shuffled in with the rest.
    SaveKey<Encounter> met;
    std::optional<Horseman> sender; // whose reputation sets the odds; without one it always comes
    Card banned_by;
    // Either card is enough, and an empty place counts as a card that is not in force.
    std::array<std::optional<Card>, 2> forced_by;
};

constexpr Event events[] = {
    {"crate_lockpick"_kind, 15, saves::firstcrate, {}, Card::no_crate, {Card::bomb_crate}},
    {"hero_burocrat"_kind,
     36,
     saves::firstburo,
     {},
     Card::no_bureaucrat,
     {Card::long_hell_stage, Card::bureaucrat_refund}},
    {"hero_eventwar"_kind, 29, saves::firsteventwar1, Horseman::war, Card::no_war_event, {Card::war_archer}},
    {"eventplag_trigger"_kind,
     30,
     saves::firsteventplag1,
     Horseman::plague,
     Card::no_plague_event,
     {Card::jumping_rats}},
    {"eventhung_trigger"_kind,
     31,
     saves::firsteventhung1,
     Horseman::hunger,
     Card::no_hunger_event,
     {Card::cursed_cauldron}},
};

constexpr Kind phone_call = "reaper_phone"_kind;
constexpr Kind first_phone_call = "reaper_phone_first"_kind;
constexpr Kind prank_call = "pranker_phone"_kind;
constexpr int first_phone_stage = 9;

std::vector<Kind>& queue() {
    return hero_pools().stageherolist;
}

const std::vector<Kind>& members_of(Pool pool) {
    return hero_pools().hero_list[pool];
}

void append(Kind kind, int count = 1) {
    queue().insert(queue().end(), count, kind);
}

// Each draw is made from the full list, so a kind can come more than once. An empty list adds
// nothing and never reaches pick().
void append_draws(const std::vector<Kind>& kinds, int count) {
    for (int drawn = 0; drawn < count && !kinds.empty(); ++drawn) append(rng().pick(kinds));
}

void insert_draw(Pool pool, int position) {
    if (!members_of(pool).empty()) hero_pools().enqueue(rng().pick(members_of(pool)), position);
}

// One for each member of the open families, and twenty more.
void append_neutrals(int stage) {
    // Families count by the stage alone, even if their pool is empty or they stay away this time.
    // Stage 16 gives 20 + 10 demons + 4 metal = 34 draws; from stage 48 on it is 66.
    int count = 20;
    for (const Family& family : families)
        if (stage >= family.opens) count += family.count;
    append_draws(members_of(Pool::neutral), count);
}

// ---- The base game ----

bool use_up_one(const saves::Count& queues_left) {
    if (load(queues_left) == 0) return false;
    add(queues_left, -1);
    return true;
}

// Two story clients keep a family away for a queue or two. Asking uses one of those up.
bool stays_away_this_time(Pool pool) {
    if (pool == Pool::angel) return use_up_one(saves::uniq14_emptyheaven);
    if (pool != Pool::demon) return false;
    // The flag is read and forgotten before the count is asked, because a true count would cut the
    // last line short. One queue thus uses up both when both are set.
    const bool scared_off = load(saves::uniq1_no_demons);
    forget(saves::uniq1_no_demons);
    return use_up_one(saves::uniq14_emptyhell) || scared_off;
}

// The comparison is strict because insert_new_families() handles the opening stage.
// stays_away_this_time() must be asked last, as it changes the saves: a family that could not come
// anyway must not use up an absence.
void append_familiar_families(int stage) {
    for (const auto& [pool, count, opens, banned_by] : families)
        if (stage > opens && !members_of(pool).empty() && !stays_away_this_time(pool))
            append_draws(members_of(pool), count);
}

// On its opening day a family comes early, so that the player is sure to meet it.
void insert_new_families(int stage) {
    constexpr int latest_position = 25;
    for (const Family& family : families) {
        if (stage != family.opens) continue;
        for (int drawn = 0; drawn < family.count; ++drawn)
            insert_draw(family.pool, rng().integer(latest_position));
    }
}

bool phone_rings(int stage) {
    return stage >= first_phone_stage && !active(Bonus::no_phone_calls);
}

bool has_met(const SaveKey<Encounter>& encounter) {
    return load(encounter) != Encounter::unmet;
}

// Prank calls do not wait for the first phone stage, but the bonus silences them as well.
void append_calls(int stage) {
    if (active(Penalty::prank_calls) && !active(Bonus::no_phone_calls)) append(prank_call, 3);
    if (phone_rings(stage) && has_met(saves::firstreapercall)) append(phone_call, 4);
}

// The call that explains the others, one to practise on, and one more later.
void insert_first_calls(int stage) {
    // The opposite of the test in append_calls(), so a queue gets either these placed calls or the
    // four shuffled ones, not both.
    if (!phone_rings(stage) || has_met(saves::firstreapercall)) return;
    hero_pools().enqueue(first_phone_call, 5);
    hero_pools().enqueue(phone_call, 6);
    hero_pools().enqueue(phone_call, rng().integer(8, 18));
}

// A reputation of 0 gives 50 percent and each 100 points shift it by one: 2000 gives 70, and -5000
// gives none.
bool sends_event(Horseman horseman) {
    return rng().percent(50 + horsemen_rep().rep[horseman] / 100.0);
}

void append_familiar_events(int stage) {
    for (const Event& event : events)
        if (stage >= event.opens && has_met(event.met) && (!event.sender || sends_event(*event.sender)))
            append(event.kind);
}

void insert_new_events(int stage) {
    // Tests for the opening stage or later, unlike the families, so an event that is still unmet
    // is offered again in each new queue.
    for (const Event& event : events)
        if (stage >= event.opens && !has_met(event.met)) hero_pools().enqueue(event.kind, 2);
}

// ---- The fate day ----

bool is_in_force(std::optional<Card> card) {
    return card && active(*card);
}

void append_fated_interruptions() {
    constexpr double late_seconds = 10;
    constexpr double event_chance = 60;

    if (active(Card::prank_calls)) append(prank_call, rng().integer(2, 4));
    // With less than ten seconds left on the stage timer, neither reaper calls nor events are
    // added. The prank calls above are not held back by this.
    if (stage_state().stagetimer >= stage_state().stagetimermax - late_seconds) return;

    const int extra_calls = active(Card::paying_calls) ? fate_cards().paying_calls.extra_calls : 0;
    if (!active(Card::no_phone_calls)) append(phone_call, rng().integer(2, 4) + extra_calls);
    for (const Event& event : events) {
        // A forcing card spares the event its roll, but the ban below beats both. Reputation plays
        // no part on a fate day.
        const bool due = std::ranges::any_of(event.forced_by, is_in_force) || rng().percent(event_chance);
        if (due && !active(event.banned_by)) append(event.kind);
    }
}

void append_card_visitors() {
    const FateCards& cards = fate_cards();
    if (active(Card::flickering_angels)) append("hero_uniq20"_kind, cards.flickering_angels.clients);
    if (active(Card::crabs)) append("hero_skor7"_kind, cards.crabs.clients);
    if (active(Card::underwater)) append_draws(kinds_in("hero_n308_{1-3}"), cards.underwater.clients);
}

void queue_the_eleven() {
    queue() = kinds_in("hero_n{400-410}");
    rng().shuffle(queue());
    hero_pools().enqueue("hero_n405"_kind, 0);
}

} // namespace

// A pool without a row, such as the neutrals, counts as open from stage 1.
int opening_stage(Pool family) {
    const auto found = std::ranges::find(families, family, &Family::pool);
    return found == std::end(families) ? 1 : found->opens;
}

void scrStageListGenerator() {
    const int stage = current_stage();
    append_neutrals(stage);
    append_familiar_families(stage);
    append_calls(stage);
    append_familiar_events(stage);
    // Everything with a place of its own has to be inserted after this, or the shuffle would
    // scatter it.
    rng().shuffle(queue());

    insert_new_families(stage);
    insert_first_calls(stage);
    insert_new_events(stage);
    insert_draw(Pool::neutral, 0);
}

void scrStageListGeneratorDLC() {
    // This card replaces the whole queue, so no family, call or visitor is added to it.
    if (active(Card::eleven_clients)) return queue_the_eleven();

    append_neutrals(fate_stage);
    for (const Family& family : families)
        if (!is_in_force(family.banned_by)) append_draws(members_of(family.pool), family.count);
    append_fated_interruptions();
    append_card_visitors();
    rng().shuffle(queue());
    insert_draw(Pool::neutral, 0);
}

// Erases every copy of these kinds wherever it stands; the other entries keep their order.
void scrStageListGeneratorDLC_clean() {
    std::erase(queue(), phone_call);
    std::erase(queue(), prank_call);
    for (const Event& event : events) std::erase(queue(), event.kind);
}

} // namespace ossuvel
