/*
 * Prepares a stage from the save, the calendar and the modifiers in force. set_up_stage() runs its
 * steps in an order they depend on: the records are wiped first, because later steps write into
 * them, and the shop's bonuses and penalty come before the catastrophe chance and the time limit,
 * which read them. spy_agent_count() and catastrophe_chance() take the stage as an argument,
 * though the latter still consults the active cards and bonuses.
 */
#include "stage/setup.h"

#include "clients/desk.h"
#include "clients/pools.h"
#include "clients/queue.h"
#include "clients/spy_agents.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "stage/fate_rules.h"
#include "stage/next_client.h"
#include "state/fate_cards.h"
#include "state/frame_clock.h"
#include "state/hero_pools.h"
#include "state/input_state.h"
#include "state/onstage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr int first_catastrophe_stage = 6;
constexpr double certain = 100;
constexpr double fate_catastrophe_chance = 75;
constexpr double base_catastrophe_chance = 40;
constexpr double reputation_per_percent = 50;

constexpr double final_stage_seconds = 300;
constexpr int final_stage_clients = 60;
constexpr double fate_day_seconds = 120;
constexpr int no_client_target = 999'999;
constexpr Vec2 death_spot{840, 882};

// The value if the modifier is in force, else 0.
template <class Modifier>
double if_active(Modifier modifier, double value) {
    return active(modifier) ? value : 0;
}

bool any_active(std::initializer_list<Card> cards) {
    return std::ranges::any_of(cards, [](Card card) { return active(card); });
}

void reset_records() {
    StageState& stage = stage_state();
    // Keeps the stage number and returns every other field to its default. The new value is built
    // before the assignment, so the number is read before it is overwritten.
    stage = {.current_stage = stage.current_stage};
    onstage() = {};
    fate_state().fate_stagetimer = 0;
    fate_state().fc.fill(0);
    fate_state().mainquestplay = true;
    input_state().button_key_virtual.reset(); // one may be left from the last stage's final moments
    frame_clock().gamepause = Pause::modal;
}

void make_spy_agents() {
    const int count = spy_agent_count(current_stage(), rng());
    if (!any_active({Card::no_spy_agents, Card::eleven_clients})) scrAgentCreating(count);
}

void redeem_bonus(const saves::Maybe<Bonus>& offer, const saves::Flag& bought) {
    // Takes effect only if an offer is stored and was bought. Both entries are forgotten either
    // way, so an unbought offer lapses and a bought one is redeemed once.
    if (const auto bonus = load(offer); bonus && load(bought)) stagebonus().bonusact[*bonus] = true;
    forget(offer);
    forget(bought);
}

// An unpaid penalty stays in the save, for the results to settle.
void apply_penalty() {
    // The flag has three states: true means paid off, so penalty and flag are dropped; stored as
    // false puts the penalty in force; not stored leaves everything alone.
    if (load(saves::penalty1bought)) {
        forget(saves::penalty1);
        forget(saves::penalty1bought);
    } else if (const auto penalty = load(saves::penalty1); penalty && is_stored(saves::penalty1bought)) {
        stagebonus().penaltyact[*penalty] = true;
    }
}

// The results take this back, so it is the price of walking out on a stage.
void boost_a_rival() {
    const Horseman rival = rng().pick(rival_horsemen);
    store(saves::boosted_rival, rival);
    add_reputation(rival, stagebonus().rival_drift());
}

void apply_shop_result() {
    if (in_fate_stage()) {
        // A fate stage starts with its bonuses and penalties cleared and leaves the shop's saved
        // entries untouched.
        stagebonus() = {};
        return;
    }
    SaveBatch batch;
    redeem_bonus(saves::bonus1, saves::bonus1bought);
    redeem_bonus(saves::bonus2, saves::bonus2bought);
    apply_penalty();
    boost_a_rival();
}

int rival_reputation() {
    int sum = 0;
    for (Horseman rival : rival_horsemen) sum += horsemen_rep().rep[rival];
    return sum;
}

void weaken_doors() {
    constexpr PerDestination<Card> weakeners{Card::weak_hell, Card::weak_heaven, Card::weak_purgatory};
    for (Destination door : every<Destination>) {
        if (active(weakeners[door])) --stage_state().health[door];
    }
}

void set_calendar_day_limits(StageState& stage) {
    const CalendarDay& day = ss_calendar().of_stage(stage.current_stage);
    stage.rightcountmax = day.ss_day_clientsmax;
    stage.stagetimermax = day.ss_day_stagetimer + stagebonus().extra_seconds();
}

void set_fate_day_limits(StageState& stage) {
    const FateCards& cards = fate_cards();
    stage.rightcountmax = no_client_target;
    stage.stagetimermax = fate_day_seconds + fate_state().upgrade_timer.gain() +
                          if_active(Card::longer_day, cards.longer_day.seconds) -
                          if_active(Card::shorter_day, cards.shorter_day.seconds);
    // Adds to the default, so it relies on reset_records() having run for this stage; otherwise
    // the extra seconds would pile up.
    stage.addstagetimermax += if_active(Card::longer_overtime, cards.longer_overtime.seconds) +
                              if_active(Card::instant_overtime, cards.instant_overtime.extra_overtime);
}

void set_limits() {
    StageState& stage = stage_state();
    if (in_fate_stage()) {
        set_fate_day_limits(stage);
    } else if (stage.current_stage == final_stage) {
        stage.rightcountmax = final_stage_clients;
        stage.stagetimermax = final_stage_seconds;
    } else {
        set_calendar_day_limits(stage);
    }
}

// One in each of the first three tens of clients.
void plan_forced_signs() {
    ForcedSigns plan;
    // due serves as the index: starting from 0 it gives thresholds in 1 to 9, 11 to 19 and 21 to
    // 29, and it ends as the number planned.
    for (int& threshold : plan.thresholds) threshold = 10 * plan.due++ + rng().integer(1, 9);
    onstage().onstage_forcesign = plan;
}

void start_briefing() {
    in_fate_stage() ? create("opt_fatecards_mainquest"_kind) : create("startlevel_death"_kind, death_spot);
}

void build_queue() {
    hero_pools().stageherolist.clear();
    if (current_stage() == final_stage) scrGlobalListsGenerator(); // no stage select came before it
    refill_queue();
    create("uniq_scheduler"_kind);
}

} // namespace

void set_up_stage() {
    reset_records();
    make_spy_agents();
    apply_shop_result();
    // The rivals are summed after boost_a_rival(), so outside a fate stage its drift is already in
    // the chance.
    stage_state().chance_catastrofa =
        catastrophe_chance(current_stage(), load(saves::firstcatast), rival_reputation());
    weaken_doors();
    set_limits();
    plan_forced_signs();
    start_briefing();
    build_queue();
    if (active(Penalty::mirror) || active(Card::mirror)) create("penalty_mirror"_kind);
    if (current_stage() == first_purgatory_stage) post(Achievement::purgatoryopened);
    if (in_fate_stage()) {
        fate_state().onstage_food = load(saves::food);
        place_card_props();
    }
}

int spy_agent_count(int stage, Random& random) {
    if (stage == fate_stage) return random.integer(2, 5);
    // Stages below 29 have 1 agent, stage 36 has 3, and from 50 on there are 5.
    constexpr std::array stages_with_one_more{29, 36, 42, 50};
    return 1 + static_cast<int>(
                   std::ranges::count_if(stages_with_one_more, [=](int from) { return stage >= from; }));
}

// The first rule that fits wins, so the order is the ranking: a hunger, war or plague card beats
// the no_catastrophe card, and cards beat bonuses.
double catastrophe_chance(int stage, bool met_a_catastrophe, int rival_reputation) {
    if (stage == final_stage) return certain;
    if (any_active({Card::hunger_catastrophe, Card::war_catastrophe, Card::plague_catastrophe}))
        return certain;
    if (any_active({Card::no_catastrophe, Card::instant_overtime, Card::eleven_clients})) return 0;
    if (active(Card::certain_catastrophe)) return certain;
    if (stage < first_catastrophe_stage || is_theme_day(stage)) return 0;
    // Once past the early stages and off the theme days, a first catastrophe is guaranteed.
    // Standing above the bonuses, this rule holds even against the no_catastrophe bonus.
    if (!met_a_catastrophe) return certain;
    if (active(Bonus::no_catastrophe)) return 0;
    if (active(Bonus::certain_catastrophe)) return certain;
    if (stage == fate_stage) return fate_catastrophe_chance;
    // A reputation of 500 makes it 40 + 500 / 50 = 50. The divisor is a double, so small
    // reputations count too: 25 adds 0.5.
    return base_catastrophe_chance + rival_reputation / reputation_per_percent;
}

} // namespace ossuvel
