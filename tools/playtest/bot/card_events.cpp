// Wins the five games that cards put into the queue.

#include "fate/events/card_events.h"
#include "engine/objects.h"
#include "fate/events/pinata.h"
#include "fate/events/spinning_object.h"
#include "fate/events/zombies.h"
#include "playtest/bot/bot.h"
#include "state/enums.h"

namespace ossuvel {
namespace {

// A pad press is not aimed, so `thing` matters only to the mouse, and `button` only to the pad.
bool press(const Bot& bot, const Instance& thing, PadButton button = pad_a) {
    return bot.by_pad ? bot.pad(button) : bot.click(thing);
}

bool shoot_pinata(const Bot& bot, const fatecard_403_item2& mark) {
    if (!mark.prompt() || mark.alpha < 1 || shotgun_busy()) return false;
    // The prompt's number picks the button: 0 gives A, 2 gives X. A number above 3 would make at()
    // throw.
    return press(bot, mark, std::array{pad_a, pad_b, pad_x, pad_y}.at(number_of(*mark.prompt())));
}

// The first event found decides, and its false ends the search here, leaving the frame to later
// plays. Only junk that is not yet past 420, or has reached frame 3, lets the checks below it run.
bool play_card_events(const Bot& bot) {
    if (const auto* mark = first<fatecard_403_item2>()) return shoot_pinata(bot, *mark);
    if (const Instance* shard = first("fatecard_604_item3"_kind)) return press(bot, *shard, pad_x);
    if (const Instance* junk = first("fatecard_604_item1"_kind);
        junk && junk->position.x > 420 && junk->frame < 3)
        return press(bot, *junk);
    // Pressed only while it has no vertical speed; until then the frame is left unclaimed.
    if (const Instance* plant = first("fatecard_702_item2"_kind))
        return plant->velocity.y == 0 && press(bot, *plant, pad_b);
    if (const auto* wheel = first<fatecard_703_item1>()) return wheel->wants_press() && press(bot, *wheel);
    const auto* grave = first<fatecard_714_grave>();
    return grave && grave->on_target() && press(bot, *grave);
}

const Bot::Lesson lesson(Skill::fate, play_card_events);

} // namespace
} // namespace ossuvel
