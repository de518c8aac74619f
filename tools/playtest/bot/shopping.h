#pragma once

// What the bot spends at home: food whenever the fridge has room, and one lasting thing a stay at the
// most, the first that its walk along the bar finds and that it can spare the skulls for. It keeps back
// enough to fill the fridge for some days to come.

#include "fate/settlement.h"
#include "state/fate_state.h"
#include "state/save_slot.h"
#include "state/saves.h"

namespace ossuvel {

inline constexpr int skulls_kept_back = 50;

inline bool can_spare(int price) {
    return save_slot().money >= price + skulls_kept_back;
}

// Upgrade levels, monuments and records bought.
inline int lasting_things_owned() {
    int owned = fate_state().upgrade_timer.level + fate_state().upgrade_food.level;
    for (int track = 1; track < 8; ++track) owned += load(saves::record_bought(track));
    for (DeskTheme theme : every<DeskTheme>) owned += load(saves::desk_bought(theme));
    return owned;
}

// Every fate day that it has worked earns it one more.
inline bool may_buy_to_keep() {
    return lasting_things_owned() < load_fate_career().quota_level;
}

} // namespace ossuvel
