#pragma once

// What the shop offers, and at what price.

#include <optional>

#include "engine/random.h"
#include "state/calendar.h"
#include "state/horsemen.h"
#include "state/stagebonus.h"

namespace ossuvel {

// The stronger Death's rivals are, the dearer everything is.
int price_of(Bonus bonus, const PerHorseman<int>& reputations);
int price_of(Penalty penalty, const PerHorseman<int>& reputations);

// What decides which goods can be drawn.
struct ShopStock {
    Calendar calendar;
    int extra_skulls_payouts = 0;
    int extra_reputation_payouts = 0;
    std::optional<Penalty> pending; // left unpaid
};

// A bonus, and then either a second one or a penalty.
struct ShopOffer {
    Bonus bonus1{};
    std::optional<Bonus> bonus2;
    std::optional<Penalty> penalty1;
};

ShopOffer draw_offer(ShopStock stock, Random& random);

} // namespace ossuvel
