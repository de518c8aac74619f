// At home the bot reads the notes, fills the fridge as far as its skulls go, and leaves for work.

#include "engine/objects.h"
#include "engine/rooms.h"
#include "home/notes.h"
#include "playtest/bot/bot.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

bool dismiss(const Bot& bot, const HomeNote& note) {
    if (!note.at_rest()) return true;
    if (const auto* info = dynamic_cast<const InfoNote*>(&note))
        return bot.by_pad ? bot.pad(pad_a) : bot.click(info->ok_button());
    return bot.by_pad ? bot.pad(pad_b) : bot.click(note.position + PurchaseNote::no_offset);
}

bool press(const Bot& bot, const Instance& thing) {
    return bot.by_pad ? bot.pad(pad_a) : bot.click(thing);
}

bool wants_food() {
    constexpr int meal_price = 5;
    return save_slot().money >= meal_price && fate_state().onstage_food < fate_state().onstage_foodmax();
}

bool potter_about(const Bot& bot) {
    const Instance* hallway_icon = first("reaper_room5_icon"_kind);
    if (!hallway_icon) return false;

    if (frame_clock().paused()) {
        for (const HomeNote& note : each<HomeNote>()) dismiss(bot, note);
        return true;
    }
    if (const Instance* fridge = first("reaper_room1_holodilnik"_kind); fridge && wants_food())
        return press(bot, *fridge);
    if (const Instance* door = first("reaper_room5_door"_kind)) return press(bot, *door);
    return bot.by_pad ? bot.pad(PadButton::right_shoulder) : bot.click(*hallway_icon);
}

const Bot::Lesson lesson(Skill::home, potter_about);

} // namespace
} // namespace ossuvel
