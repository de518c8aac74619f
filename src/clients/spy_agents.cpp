/*
 * Prepares a stage's spy agents, brings them to the desk and strikes them off once sent. Slots tie
 * everything together: an agent, its turn and its third door share one index. scrAgentCreating()
 * draws the turns and fills the slots, bring_due_agent() takes the first slot still filled, and
 * release_agent() empties it so that the next agent can follow.
 */
#include "clients/spy_agents.h"

#include "clients/agents_sticker.h"
#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/hero_pools.h"

namespace ossuvel {
namespace {

constexpr int first_agent_stage = 22;
constexpr Vec2 hideout{0, 0};

// Blood, glowing eyes and escorts cannot be faked.
void strip_for_disguise(hero_parent& agent) {
    agent.signs.strip();
    // Without these sprites and the eyes flag, can_wear() turns the signs down, so this has to
    // happen before the disguise is dealt.
    for (Sign sign : {Sign::bodyblood, Sign::eyes_blink, Sign::escorts}) agent.signs[sign].sprite = {};
    agent.signs.p_eyes_blink_enable = false;
    agent.p_noto = {};
}

void recruit(hero_parent& agent, int slot) {
    auto doors = every<Destination>;
    rng().shuffle(doors);
    // Drawing from one shuffled list of doors makes sure that the disguise never matches the
    // truth.
    const auto [disguise, truth, third] = doors;

    // A disguise is never more up to date than the end of last week.
    strip_for_disguise(agent);
    // Integer division drops the days of the running week: with seven days, stage 24 gives 21.
    agent.wear(sign_order_of_today(disguise, current_stage() / days_per_week * days_per_week));
    agent.p_where = truth;
    agent.p_fail_text = explanation(Explanation::spy_agent);

    if (active(Card::triple_agents)) {
        fate_cards().triple_agents.destinations[slot] = third;
        agent.p_fail_text = explanation(CardExplanation::triple_agent);
    }
    agent.apply_women_card();
}

void make_agent(int slot, std::span<const Kind> bodies) {
    auto& agent = dynamic_cast<hero_parent&>(*create(rng().pick(bodies), hideout));
    if (agent.fog.myfog) agent.fog.myfog->dt_fogsound = false;
    recruit(agent, slot);
    stage_state().target_spyagent[slot] = agent;
    stage_state().target.reset();
}

} // namespace

std::vector<int> draw_agent_turns(int count, Random& random) {
    constexpr int earliest = 5;
    constexpr int clients_between = 10; // when there are more than two, the later ones are spread out

    const bool few = count <= 2;
    const int later_spread = few ? 9 : count == 3 ? 7 : 8;
    std::vector<int> turns{earliest + random.integer(few ? 9 : 7)};
    for (int agent = 1; agent < count; ++agent) {
        // Taking the previous turn as a lower bound keeps the turns from falling. For three agents
        // they lie in 5 to 12, 10 to 19 and 20 to 27.
        const int not_before = std::max(turns.back(), few ? 0 : clients_between * agent);
        turns.push_back(not_before + random.integer(later_spread));
    }
    return turns;
}

void scrAgentCreating(int count) {
    std::ranges::copy(draw_agent_turns(count, rng()), stage_state().onstage_turnagent.begin());

    const std::span<const Kind> neutrals = hero_pools().hero_list[Pool::neutral];
    if (current_stage() < first_agent_stage || is_theme_day(current_stage()) || neutrals.size() < 2) return;
    // The last body of the pool is left out, hence the test for at least two above.
    for (int slot = 0; slot < count; ++slot) make_agent(slot, neutrals.first(neutrals.size() - 1));
    create<agents_sticker>();
}

hero_parent* next_agent() {
    for (const auto& agent : stage_state().target_spyagent)
        if (agent) return agent.get();
    return nullptr;
}

std::optional<int> agent_slot(const DeskOccupant& who) {
    for (int slot = 0; slot < max_spy_agents; ++slot)
        if (stage_state().target_spyagent[slot].get() == &who) return slot;
    return std::nullopt;
}

bool bring_due_agent() {
    hero_parent* agent = next_agent();
    if (!agent) return false;
    // The slot is certain to exist, because next_agent() found the agent in the same array.
    const int slot = *agent_slot(*agent);
    const auto turn = stage_state().onstage_turnagent[slot];
    if (!turn || onstage().onstage_clients < *turn) return false;

    agent->apply_hat_cards();
    // With the card, the third door replaces the one set in recruit() as the agent arrives.
    if (active(Card::triple_agents)) agent->p_where = fate_cards().triple_agents.destinations[slot];
    agent->position = agent->start = desk_spot;
    agent->appear_in_fog();
    agent->take_desk();
    if (agent->pattern().bubble_height) agent->scrHeroDialogCreate();
    fate_cards().slab.presses = 0;
    return true;
}

void release_agent(const DeskOccupant& who) {
    const auto slot = agent_slot(who);
    if (!slot) return;
    StageState& stage = stage_state();
    stage.target_spyagent[*slot].reset();
    // The exchange disarms the effect, so it ends the day once; std::max keeps a clock already
    // past the end from going back.
    if (std::exchange(fate_cards().agent_ends_day.armed, false))
        stage.stagetimer = std::max(stage.stagetimer, stage.stagetimermax);
    for (agents_sticker& note : each<agents_sticker>()) note.tear_off();
}

} // namespace ossuvel
