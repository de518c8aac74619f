/*
 * Turns a finished fate day into gains and career progress, and saves both. settle_fate_day
 * gathers the day from shared state, works out the gains, advances the career, pays out and then
 * reports the day to the achievements and the leaderboard. The rules themselves sit in gains_of
 * and career_after, which work on what they are passed and store nothing.
 */
#include "fate/settlement.h"

#include <algorithm>

#include "shell/achievements.h"
#include "shell/store_services.h"
#include "state/onstage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

FateGains quota_reward(const FateDay& day, const FateCards& cards) {
    // The smallest quota sets the pay: quotas of 5, 3 and 8 give 3 money and 3 / 2 = 1 reputation.
    const int smallest = std::ranges::min(day.quotas);
    FateGains reward{.money = smallest, .reputation = smallest / 2};
    if (cards.in_force.contains(Card::food_reward)) reward.food += cards.food_reward.food;
    if (cards.in_force.contains(Card::skull_reward)) reward.money += cards.skull_reward.skulls;
    if (cards.in_force.contains(Card::only_card)) reward.money += cards.only_card.skulls;
    return reward;
}

Destination lowest(const PerDestination<int>& quotas) {
    using enum Destination;
    // The first of equal quotas wins, so ties go to purgatory, then heaven.
    return std::ranges::min({purgatory, heaven, hell}, {}, [&](Destination door) { return quotas[door]; });
}

FateDay today() {
    return {.quotas = fate_state().fc_max,
            .quotas_met = fate_state().all_quotas_met(),
            .skulls = onstage().onstage_skulls + onstage().onstage_b2skulls,
            .reputation = onstage().onstage_fate,
            .surrendered = stage_state().player_surrend};
}

void report_to_store(const FateDay& day) {
    if (day.quotas_met) {
        post(Achievement::juststart);
        count_up(Statistic::stat_fatequest_win);
    }
    if (const int served = onstage().onstage_clients; served > 0)
        store_services().upload_score(fate_leaderboard, served);
    store_achios();
}

} // namespace

FateGains gains_of(const FateDay& day, const FateCards& cards) {
    const FateGains reward = day.quotas_met ? quota_reward(day, cards) : FateGains{};
    // Surrender forfeits money and reputation, the day's own included, but not the food earned by
    // meeting the quotas.
    if (day.surrendered) return {.food = reward.food};
    return {reward.money + day.skulls, reward.reputation + day.reputation, reward.food};
}

FateCareer career_after(FateCareer career, bool quotas_met, int reputation_gain) {
    if (quotas_met) {
        ++career.quota_level;
        ++career.quotas[lowest(career.quotas)];
    }
    career.reputation = std::max(career.reputation + reputation_gain, 0);
    career.experience = std::max(career.experience + reputation_gain, 0);
    if (career.experience >= experience_to_leave(career.level)) {
        // The surplus is dropped and a day gives one level at most: if 100 is needed, 90 plus 30
        // leads to the next level with 0, not 20.
        career.experience = 0;
        career.level = std::min(career.level + 1, card_count + 1);
    }
    return career;
}

FateCareer load_fate_career() {
    FateCareer career{load(saves::quota_level),
                      {},
                      load(saves::fate_rep),
                      load(saves::fate_exp),
                      load(saves::fate_lvl_new)};
    for (Destination door : every<Destination>) career.quotas[door] = load(saves::quota(door));
    return career;
}

void store_fate_career(const FateCareer& career) {
    const SaveBatch batch;
    store(saves::quota_level, career.quota_level);
    for (Destination door : every<Destination>) store(saves::quota(door), career.quotas[door]);
    store(saves::fate_rep, career.reputation);
    store(saves::fate_exp, career.experience);
    store(saves::fate_lvl_new, career.level);
    fate_state().fate_rep = career.reputation;
}

FateGains settle_fate_day() {
    // Lives until the function returns, so it spans the career, the money and the food.
    const SaveBatch batch;
    const FateDay day = today();
    const FateGains gains = gains_of(day, fate_cards());
    store_fate_career(career_after(load_fate_career(), day.quotas_met, gains.reputation));
    add_money(gains.money);
    // Money is passed as a gain but food as a new total, hence the addition.
    set_food(fate_state().onstage_food + gains.food);
    report_to_store(day);
    return gains;
}

} // namespace ossuvel
