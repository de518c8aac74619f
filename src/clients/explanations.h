#pragma once

#include <string>

namespace ossuvel {

// Why a client belongs where they do, as told after the verdict. The values are rows of
// tr_text_phrases_error.
enum class Explanation {
    bodyblood = 1, // the two kinds of blood serve hell and purgatory alike
    floorblood,

    kept_weapon = 3,
    horns,
    hell_eyes,
    kept_booze,
    kept_food,
    kept_badkrest,
    kept_wealth,
    kept_crown,
    kept_mask,
    kept_escorts,
    kept_inhead,

    innocent = 14,
    kept_krest,
    heaven_eyes,
    refused_heaven,

    dropped_weapon = 18,
    purgatory_eyes,
    dropped_booze,
    dropped_food,
    dropped_cross,
    dropped_wealth,
    dropped_crown,
    dropped_mask,
    dropped_escorts,
    refused_purgatory,

    demon = 28,
    metal_fan,
    killer,
    angel,
    sinful_priest,
    clean_priest,
    clown,
    spy_agent,
};

// The reasons that only a fate card gives: rows of dlc_tr_text_phrases_error.
enum class CardExplanation { triple_agent, woman };

std::string explanation(Explanation why);
std::string explanation(CardExplanation why);

} // namespace ossuvel
