// At home the bot answers the notes, takes what it chose to buy, walks from room to room along the bar and
// leaves by the hallway's door.

#include <fmt/format.h>

#include "engine/objects.h"
#include "engine/rooms.h"
#include "home/notes.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/shopping.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

bool answer(const Bot& bot, const HomeNote& note) {
    if (!note.at_rest()) return true;
    if (const auto* info = dynamic_cast<const InfoNote*>(&note))
        return bot.by_pad ? bot.pad(pad_a) : bot.click(info->ok_button());
    const auto* offer = dynamic_cast<const PurchaseNote*>(&note);
    if (offer && can_spare(offer->price()))
        return bot.by_pad ? bot.pad(pad_a) : bot.click(note.position + PurchaseNote::yes_offset);
    return bot.by_pad ? bot.pad(pad_b) : bot.click(note.position + PurchaseNote::no_offset);
}

const Instance* icon_of(Room room) {
    return first(Kind::named(fmt::format("{}_icon", room.name())));
}

// The next visible icon to the right of the current room's.
const Instance* next_icon() {
    const Instance* here = icon_of(current_room());
    const Instance* next = nullptr;
    for (int room = 1; room <= 6; ++room) {
        const Instance* icon = icon_of(Room::named(fmt::format("reaper_room{}", room)));
        if (icon && icon->visible && icon->position.x > here->position.x &&
            (!next || icon->position.x < next->position.x))
            next = icon;
    }
    return next;
}

bool potter_about(const Bot& bot) {
    if (!icon_of(current_room())) return false;
    if (frame_clock().paused()) {
        const HomeNote* note = first<HomeNote>();
        return !note || answer(bot, *note);
    }
    if (const Instance* door = first("reaper_room5_door"_kind))
        return bot.by_pad ? bot.pad(pad_a) : bot.click(*door);
    if (bot.by_pad) return bot.pad(PadButton::right_shoulder);
    const Instance* next = next_icon();
    return next && bot.click(*next);
}

const Bot::Lesson lesson(Skill::home, potter_about);

} // namespace
} // namespace ossuvel
