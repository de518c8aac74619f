// Feeds the boiler, swats the rats and routs the squad.

#include "engine/objects.h"
#include "hub/events/boiler.h"
#include "hub/events/squad.h"
#include "playtest/bot/bot.h"

namespace ossuvel {
namespace {

bool press(const Bot& bot, Vec2 at) {
    return bot.by_pad ? bot.pad(pad_a) : bot.click(at);
}

bool cook(const Bot& bot, const boiler_eventhung& boiler) {
    for (const BoilerItem& item : each<BoilerItem>())
        if (item.falling())
            return boiler.is_open() != (item.what() == Ingredient::food) && press(bot, boiler.position);
    return false;
}

// A rat on its way down from a jump comes first, as it will not be there for long.
bool swat(const Bot& bot) {
    const Instance* runner = nullptr;
    for (const Instance& rat : each("hero_eventplag"_kind)) {
        if (rat.velocity.y == 0 && rat.position.y > 1100) runner = &rat;
        if (rat.velocity.y < 0 && rat.velocity.y > -5) return bot.by_pad ? bot.pad(pad_x) : bot.click(rat);
    }
    return runner && (bot.by_pad ? bot.pad(pad_a) : bot.click(*runner));
}

bool meet_events(const Bot& bot) {
    if (const auto* boiler = first<boiler_eventhung>(); boiler && boiler->catching())
        return cook(bot, *boiler);
    if (const auto* squad = first<hero_eventwar>(); squad && squad->holds_out())
        return press(bot, squad->position);
    return swat(bot);
}

const Bot::Lesson lesson(Skill::desk, meet_events);

} // namespace
} // namespace ossuvel
