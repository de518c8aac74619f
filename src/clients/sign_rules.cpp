/*
 * Turns a door and a stage into the signs that a client shows. A row is open once its stage has
 * come and the body can show its sign; a Dealer draws the main sign from the open rows, then
 * decoys and covers for the slots still free, and last rolls whether the client refuses the door.
 * The main sign has to come first, because later picks depend on its slot and on what could cover
 * it. The Dealer keeps this progress in its members, so it serves for one client and one call of
 * deal().
 */
#include "clients/sign_rules.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <vector>

#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

using enum Sign;
using enum Destination;
using Why = Explanation;

constexpr MainSign hell_signs[] = {
    {horns, 2, Why::horns},
    {weapon, 3, Why::kept_weapon},
    {bodyblood, 4, Why::bodyblood},
    {floorblood, 6, Why::floorblood},
    {eyes_blink, 11, Why::hell_eyes},
    {food, 17, Why::kept_food},
    {badkrest, 20, Why::kept_badkrest},
    {booze, 24, Why::kept_booze},
    {wealth, 26, Why::kept_wealth},
    {crown, 27, Why::kept_crown},
    {inhead, 34, Why::kept_inhead},
    {mask, 41, Why::kept_mask},
    {escorts, 43, Why::kept_escorts},
};

constexpr MainSign heaven_signs[] = {
    {hat, 5, Why::innocent},        {eyes_blink, 12, Why::heaven_eyes}, {krest, 13, Why::kept_krest},
    {glasses, 15, Why::innocent},   {neutral_hand, 22, Why::innocent},  {inhead, 39, Why::innocent},
    {bodyblood, 44, Why::innocent}, // a victim's own, with bullet holes under it
};

// Either cross comes off here, while show_decoy() fixes the krest of a heaven client; that
// difference tells the two doors apart.
constexpr MainSign purgatory_signs[] = {
    {floorblood, 8, Why::floorblood},      {bodyblood, 9, Why::bodyblood},
    {weapon, 10, Why::dropped_weapon},     {food, 19, Why::dropped_food},
    {badkrest, 23, Why::dropped_cross},    {krest, 23, Why::dropped_cross},
    {eyes_blink, 25, Why::purgatory_eyes}, {booze, 29, Why::dropped_booze},
    {wealth, 30, Why::dropped_wealth},     {crown, 33, Why::dropped_crown},
    {mask, 45, Why::dropped_mask},         {escorts, 47, Why::dropped_escorts},
};

// The heaven table holds the same 5 and 15 as plain numbers. Keep them equal, or a cover could be
// dealt to a heaven client before its own row opens.
constexpr int first_hat_stage = 5;
constexpr int first_glasses_stage = 15;
constexpr int first_bullets_stage = 44;

struct Decoy {
    Sign sign;
    int from_stage;
};

// For hell and purgatory. Heaven's decoys are its other main signs.
constexpr Decoy sinner_decoys[] = {
    {hat, first_hat_stage},
    {floorblood, 8},
    {bodyblood, 9},
    {weapon, 10},
    {glasses, first_glasses_stage},
    {food, 19},
    {neutral_hand, 22},
    {eyes_blink, 25}, // purgatory only: a blank that uses up a pick
    {booze, 29},
    {wealth, 30},
    {crown, 33},
    {inhead, 39},
    {mask, 45},
    {escorts, 47},
};

constexpr int most_picks = 4;
constexpr int most_rolled_decoys = 3;

// A roll of 0 to 100 at or above this makes a pick a cover, where one fits.
constexpr PerDestination<int> cover_roll{25, 50, 25};

// A client who looks fit for one door may refuse it, and then belongs one door further down.
struct RefusalRule {
    int from_stage;
    Destination instead;
    Explanation why;
};

constexpr PerDestination<std::optional<RefusalRule>> refusal_rules{
    std::nullopt, RefusalRule{31, purgatory, Why::refused_heaven},
    RefusalRule{18, hell, Why::refused_purgatory}};

// The highest roll of 0 to 100 that refuses: on the day the rule comes in, and afterwards.
constexpr int refusal_roll_when_new = 8;
constexpr int refusal_roll = 4;

// In heaven, blood has to have bullet holes under it, so a body without a bullets variant cannot
// show it there.
bool can_show(const Signs& body, Sign sign, Destination door) {
    if (door == heaven && sign == bodyblood && !body.can_wear(bullets)) return false;
    return body.can_wear(sign);
}

// Deals the signs of one client.
class Dealer {
public:
    Dealer(const Signs& body, const SignOrder& order, Random& random)
        : order_(order), random_(random), signs_(body) {}

    DealtSigns deal() {
        main_ = choose_main();
        if (main_) show_main(*main_);
        for (Sign decoy : choose_decoys()) show_decoy(decoy);

        const auto& refusal = refusal_rules[order_.door];
        if (refusal && refuses(*refusal)) return {signs_, refusal->why, refusal->instead};
        return {signs_, why(), std::nullopt};
    }

private:
    bool is_open(Sign sign, int from_stage) const {
        return order_.stage >= from_stage && can_show(signs_, sign, order_.door);
    }

    std::vector<Sign> open_signs(const auto& rows) const {
        std::vector<Sign> open;
        for (const auto& row : rows)
            if (is_open(row.sign, row.from_stage)) open.push_back(row.sign);
        return open;
    }

    std::optional<Sign> choose_main() {
        // A forced sign skips the check for open rows, so whoever fills in the order must make
        // sure that the body can wear it.
        if (order_.forced) return order_.forced;
        const auto open = open_signs(main_signs(order_.door));
        return open.empty() ? std::nullopt : std::optional(random_.pick(open));
    }

    std::vector<Sign> choose_decoys() {
        candidates_ = order_.door == heaven ? open_signs(heaven_signs) : open_signs(sinner_decoys);
        // The eyes show nothing as a decoy, so from stage 25 on they would cost a hell client a
        // pick.
        if (order_.door == hell) std::erase(candidates_, eyes_blink);
        // After the shuffle, the front of the list is a random draw. Using up the main sign then
        // keeps its slot from being filled twice: with a weapon in the hand, food and booze drop
        // out.
        random_.shuffle(candidates_);
        if (main_) use_up(*main_);

        std::vector<Sign> picks;
        // The count is rolled once, before the first pick. A negative count deals nothing, and
        // running out of candidates ends the dealing early.
        for (const int wanted = decoy_count(); std::ssize(picks) < wanted && !candidates_.empty();) {
            picks.push_back(pick());
            use_up(picks.back());
        }
        return picks;
    }

    int decoy_count() {
        const int count =
            order_.exact_decoys.value_or(random_.integer(most_rolled_decoys) + order_.extra_decoys);
        // Four stands, but anything above it falls back to three: a roll of 3 with 1 extra gives
        // 4, with 2 extra it gives 3.
        return count > most_picks ? most_rolled_decoys : count;
    }

    // The thresholds let 76 of the 101 rolls ask for a cover in hell and purgatory, and 51 in
    // heaven. A hat needs horns under it in hell but nothing at the other doors. If no cover fits,
    // the front candidate is taken, which exists because the loop in choose_decoys() stops on an
    // empty list.
    Sign pick() {
        if (random_.integer(100) >= cover_roll[order_.door]) {
            if ((order_.door != hell || main_ == horns) && cover_fits(hat, first_hat_stage)) return hat;
            if (main_ == eyes_blink && cover_fits(glasses, first_glasses_stage)) return glasses;
        }
        return candidates_.front();
    }

    bool cover_fits(Sign cover, int from_stage) const {
        return is_open(cover, from_stage) && !taken_.contains(*slot_of(cover));
    }

    // Rules out the sign, and whatever else would need its slot.
    void use_up(Sign sign) {
        const auto slot = slot_of(sign);
        // The test of `slot` matters: two signs without a slot would compare equal, and using up
        // floorblood would throw out bodyblood as well.
        std::erase_if(candidates_,
                      [&](Sign other) { return other == sign || (slot && slot_of(other) == slot); });
        if (slot) taken_.insert(*slot);
    }

    void show_main(Sign sign) {
        if (sign == eyes_blink) return signs_.light_eyes(order_.door);
        // Heaven's main sign proves nothing by coming off or staying, so it is shown like a decoy.
        if (order_.door == heaven) return show_decoy(sign);
        signs_[sign].value = order_.door == hell ? SignState::fixed : SignState::removable;
    }

    void show_decoy(Sign sign) {
        if (sign == eyes_blink) return;
        const bool held_fast = sign == krest || (sign == neutral_hand && random_.one_in(2));
        signs_[sign].value = held_fast ? SignState::fixed : SignState::removable;
        // The holes are fixed under blood that comes off, so taking the blood away uncovers them.
        if (sign == bodyblood && was_shot()) signs_[bullets].value = SignState::fixed;
    }

    bool was_shot() {
        return order_.door == heaven || (is_open(bullets, first_bullets_stage) && random_.one_in(2));
    }

    // In heaven a cross decides the explanation even if it came as a decoy. Elsewhere, and for
    // heaven's eyes, main_ must be a row of the door's table, since the row found is read at once;
    // a sign from claim_forced_sign() meets this for the same door.
    std::optional<Explanation> why() const {
        if (order_.door == heaven && main_ != eyes_blink)
            return signs_[krest].present() ? Why::kept_krest : Why::innocent;
        if (!main_) return std::nullopt;
        return std::ranges::find(main_signs(order_.door), *main_, &MainSign::sign)->why;
    }

    bool refuses(const RefusalRule& rule) {
        // On the rule's first day 9 of the 101 rolls refuse, 0 to 8; later it is 5, 0 to 4. The
        // signs already dealt stay as they are.
        if (!order_.may_refuse || order_.stage < rule.from_stage) return false;
        return random_.integer(100) <=
               (order_.stage == rule.from_stage ? refusal_roll_when_new : refusal_roll);
    }

    const SignOrder& order_;
    Random& random_;
    Signs signs_;
    std::optional<Sign> main_;
    std::vector<Sign> candidates_;
    std::set<Slot> taken_;
};

} // namespace

std::span<const MainSign> main_signs(Destination door) {
    return PerDestination<std::span<const MainSign>>{hell_signs, heaven_signs, purgatory_signs}[door];
}

std::optional<Sign> newest_sign(const Signs& body, Destination door, int stage) {
    // The first matching row wins: in purgatory at stage 23, badkrest goes before krest if the
    // body can wear both.
    for (const MainSign& row : main_signs(door))
        if (row.from_stage == stage && can_show(body, row.sign, door)) return row.sign;
    return std::nullopt;
}

DealtSigns deal_signs(const Signs& body, const SignOrder& order, Random& random) {
    return Dealer(body, order, random).deal();
}

SignOrder sign_order_of_today(Destination door, int stage) {
    SignOrder order;
    order.door = door;
    order.stage = stage;
    order.extra_decoys = active(Penalty::more_signs) + active(Card::more_signs) - active(Bonus::fewer_signs) -
                         active(Card::fewer_signs);
    if (active(Card::four_signs)) order.exact_decoys = fate_cards().four_signs.signs;
    return order;
}

std::optional<Sign> claim_forced_sign(const Signs& body, Destination door) {
    constexpr int retired = 1000; // more clients than any stage serves
    ForcedSigns& plan = onstage().onstage_forcesign;
    const auto is_reached = [](int threshold) { return onstage().onstage_clients >= threshold; };

    // The plan changes only after these checks, so a body that cannot show the new sign leaves it
    // for a later client.
    const auto sign = newest_sign(body, door, current_stage());
    if (!sign || plan.due <= 0 || std::ranges::none_of(plan.thresholds, is_reached)) return std::nullopt;
    // Every threshold reached is retired at once: with thresholds 3 and 7 and 8 clients served,
    // both go, yet `due` falls by just 1.
    std::ranges::replace_if(plan.thresholds, is_reached, retired);
    --plan.due;
    return sign;
}

} // namespace ossuvel
