// In the workshop the bot buys a longer day from the sandglass or a bigger fridge from the portal,
// whichever is cheaper.

#include "engine/objects.h"
#include "engine/rooms.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/shopping.h"
#include "state/fate_state.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

bool use(const Bot& bot, Kind kind, PadButton button) {
    const Instance* thing = first(kind);
    return thing && (bot.by_pad ? bot.pad(button) : bot.click(*thing));
}

bool upgrade(const Bot& bot) {
    if (current_room() != "reaper_room4"_room || frame_clock().paused()) return false;
    if (exists("reaper_room4_sandglass_dead"_kind)) return true;
    const Upgrade& timer = fate_state().upgrade_timer;
    const Upgrade& fridge = fate_state().upgrade_food;
    const int price = std::min(timer.next_price(), fridge.next_price());
    if (!may_buy_to_keep() || !can_spare(price)) return false;
    if (timer.next_price() == price) return use(bot, "reaper_room4_sandglass"_kind, pad_x);
    return use(bot, "reaper_room4_holodilnik"_kind, pad_y);
}

const Bot::Lesson lesson(Skill::shopping, upgrade);

} // namespace
} // namespace ossuvel
