// In the museum and the music room the bot buys the cheapest monument or record that it can spare the
// skulls for; what it buys is chosen at once.

#include "engine/objects.h"
#include "engine/rooms.h"
#include "home/showroom.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/shopping.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

const Exhibit* wanted(Kind kind) {
    const Exhibit* cheapest = nullptr;
    for (const Exhibit& item : each<Exhibit>(kind))
        if (!item.bought() && (!cheapest || item.price() < cheapest->price())) cheapest = &item;
    return cheapest && may_buy_to_keep() && can_spare(cheapest->price()) ? cheapest : nullptr;
}

// The pad's cursor steps along the exhibits in the order in which they were put up.
bool reach(const Bot& bot, Kind kind, const Exhibit& target) {
    if (!bot.by_pad) return bot.click(target);
    if (target.pointed_at()) return bot.pad(pad_a);
    bool past_target = false;
    for (const Exhibit& item : each<Exhibit>(kind)) {
        past_target |= &item == &target;
        if (item.pointed_at()) return bot.pad(past_target ? PadButton::left : PadButton::right);
    }
    return true;
}

bool buy_exhibit(const Bot& bot) {
    if (frame_clock().paused()) return false;
    for (const auto& [room, kind] : {std::pair{"reaper_room2"_room, "reaper_room2_monuments"_kind},
                                     std::pair{"reaper_room3"_room, "reaper_room3_disk"_kind}}) {
        if (current_room() != room) continue;
        const Exhibit* target = wanted(kind);
        return target && reach(bot, kind, *target);
    }
    return false;
}

const Bot::Lesson lesson(Skill::shopping, buy_exhibit);

} // namespace
} // namespace ossuvel
