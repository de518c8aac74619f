/*
 * Draws what the shop puts on offer and works out the prices. An offer starts with a bonus from
 * those in stock, then takes the unpaid penalty if there is one, or else a new penalty or a second
 * bonus, as a roll decides. The stock is filtered by the open days, the payouts so far and the
 * pending penalty, and prices rise with the reputations of the rivals.
 */
#include "cycle/offer.h"

#include <vector>

namespace ossuvel {
namespace {

constexpr EnumTable<Bonus, int> bonus_prices{12, 7, 12, 12, 22, 17, 5, 12, 22, 12, 12};
constexpr EnumTable<Penalty, int> penalty_prices{17, 12, 22, 12, 17, 12, 17, 22, 12, 17};
constexpr int reputation_per_skull = 250;

constexpr int most_extra_skulls_payouts = 30;
constexpr int most_extra_reputation_payouts = 15;
constexpr int penalty_rolls = 20; // of 0 to 100

// The reputations are added up before the division, so remainders count together: 300, 150 and 100
// make 550, a surcharge of 2, where dividing one by one would give 1.
int surcharge(const PerHorseman<int>& reputations) {
    int sum = 0;
    for (Horseman rival : rival_horsemen) sum += reputations[rival];
    return sum / reputation_per_skull;
}

bool is_open(ShopStock& stock, int week, int day) {
    return stock.calendar.at(week, day).ss_day_available != DayState::locked;
}

bool gives_time(Bonus bonus) {
    return bonus == Bonus::extra_half_minute || bonus == Bonus::extra_minute;
}

bool takes_time(std::optional<Penalty> penalty) {
    return penalty == Penalty::lost_half_minute || penalty == Penalty::lost_minute;
}

bool in_stock(Bonus bonus, ShopStock& stock) {
    switch (bonus) {
        case Bonus::catastrophe_shield:
        case Bonus::certain_catastrophe:
        case Bonus::no_catastrophe: return is_open(stock, 2, 1);
        case Bonus::no_phone_calls: return is_open(stock, 2, 3);
        case Bonus::extra_skulls: return stock.extra_skulls_payouts < most_extra_skulls_payouts;
        case Bonus::extra_reputation: return stock.extra_reputation_payouts < most_extra_reputation_payouts;
        // A bonus of time is withheld while an unpaid penalty takes time away, as the two would
        // work against each other in one offer.
        default: return !(gives_time(bonus) && takes_time(stock.pending));
    }
}

// No offer holds two bonuses of one family.
Bonus family_of(Bonus bonus) {
    switch (bonus) {
        case Bonus::catastrophe_shield: return Bonus::shield;
        case Bonus::extra_minute: return Bonus::extra_half_minute;
        case Bonus::no_catastrophe: return Bonus::certain_catastrophe;
        default: return bonus;
    }
}

bool can_threaten(Penalty penalty, Bonus bonus1, ShopStock& stock) {
    switch (penalty) {
        case Penalty::prank_calls:
        // These two are not drawn as new threats, but draw_offer() still passes one on if it is
        // pending.
        case Penalty::mirror: return false;
        case Penalty::more_signs: return is_open(stock, 1, 6) && bonus1 != Bonus::fewer_signs;
        default: return !(takes_time(penalty) && gives_time(bonus1));
    }
}

template <class Goods>
Goods pick_where(Random& random, auto allowed) {
    // Goods are filtered before the draw, so one pick is enough and nothing has to be drawn again.
    std::vector<Goods> pool;
    std::ranges::copy_if(every<Goods>, std::back_inserter(pool), allowed);
    return random.pick(pool);
}

} // namespace

int price_of(Bonus bonus, const PerHorseman<int>& reputations) {
    // Extra skulls cost the same however strong the rivals are.
    return bonus_prices[bonus] + (bonus == Bonus::extra_skulls ? 0 : surcharge(reputations));
}

int price_of(Penalty penalty, const PerHorseman<int>& reputations) {
    return penalty_prices[penalty] + surcharge(reputations);
}

ShopOffer draw_offer(ShopStock stock, Random& random) {
    const Bonus first = pick_where<Bonus>(random, [&](Bonus bonus) { return in_stock(bonus, stock); });
    // An unpaid penalty comes back before any roll, so it leaves no room for a new penalty or a
    // second bonus.
    if (stock.pending) return {first, {}, stock.pending};
    // Rolls of 0 to 19 bring a penalty.
    if (random.integer(100) < penalty_rolls) {
        const auto allowed = [&](Penalty penalty) { return can_threaten(penalty, first, stock); };
        return {first, {}, pick_where<Penalty>(random, allowed)};
    }
    const auto allowed = [&](Bonus bonus) {
        return in_stock(bonus, stock) && family_of(bonus) != family_of(first);
    };
    return {first, pick_where<Bonus>(random, allowed), {}};
}

} // namespace ossuvel
