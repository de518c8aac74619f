#pragma once

#include <array>

#include "engine/records.h"

namespace ossuvel {

inline constexpr std::array<int, 3> save_slot_numbers{100, 200, 300};
inline constexpr int max_reaper_lvl = 23;
inline constexpr int exp_per_reaper_lvl = 200;

// The open save slot and the Reaper's career in it.
struct SaveSlot {
    int playersave = save_slot_numbers.front();
    int money = 0; // skulls
    int reaper_lvl = 0;
    int reaper_exp = 0;
    int last_stage = 0; // the newest stage reached; read on entering the hub
};

inline SaveSlot& save_slot() {
    return record<SaveSlot>();
}

} // namespace ossuvel
