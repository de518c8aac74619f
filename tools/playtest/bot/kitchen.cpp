// In the kitchen the bot fills the fridge as far as its skulls go.

#include "engine/objects.h"
#include "engine/rooms.h"
#include "playtest/bot/bot.h"
#include "state/fate_state.h"
#include "state/frame_clock.h"
#include "state/save_slot.h"

namespace ossuvel {
namespace {

bool wants_food() {
    constexpr int meal_price = 5;
    return save_slot().money >= meal_price && fate_state().onstage_food < fate_state().onstage_foodmax();
}

bool fill_fridge(const Bot& bot) {
    if (current_room() != "reaper_room1"_room || frame_clock().paused() || !wants_food()) return false;
    const Instance* fridge = first("reaper_room1_holodilnik"_kind);
    return fridge && (bot.by_pad ? bot.pad(pad_a) : bot.click(*fridge));
}

const Bot::Lesson lesson(Skill::shopping, fill_fridge);

} // namespace
} // namespace ossuvel
