#pragma once

// Which signs a client shows. These are the rules that the player learns:
//  - hell: one main sign that will not come off;
//  - purgatory: one main sin that does come off, or black eyes;
//  - heaven: no sin at all.
// Any client may also carry decoys and covers, which come off.

#include <optional>
#include <span>

#include "clients/explanations.h"
#include "clients/signs.h"
#include "engine/random.h"

namespace ossuvel {

// A sign that can decide a verdict.
struct MainSign {
    Sign sign;
    int from_stage;
    Explanation why;
};

// In the order in which the calendar brings them in.
std::span<const MainSign> main_signs(Destination door);

// The main sign that this very stage brings in for the door, if the body can wear it.
std::optional<Sign> newest_sign(const Signs& body, Destination door, int stage);

struct SignOrder {
    Destination door = Destination::heaven;
    int stage = 1;
    int extra_decoys = 0;            // added to the roll of 0 to 3; may be negative
    std::optional<int> exact_decoys; // in place of the roll
    std::optional<Sign> forced;      // the main sign, if it is not left to chance
    bool may_refuse = false;         // now and then the client refuses the door that the signs point to
};

struct DealtSigns {
    Signs signs;
    std::optional<Explanation> why;      // none for a sinner whose body had no main sign to offer
    std::optional<Destination> rerouted; // where the client belongs after refusing the order's door
};

// `body` has its variants chosen and every sign absent.
DealtSigns deal_signs(const Signs& body, const SignOrder& order, Random& random);

// An order with the decoys that the running stage's bonuses, penalties and cards ask for.
SignOrder sign_order_of_today(Destination door, int stage);

// Takes one of the running stage's forced signs, if one is due and this body can show it for this door.
std::optional<Sign> claim_forced_sign(const Signs& body, Destination door);

} // namespace ossuvel
