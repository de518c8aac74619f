// In the hub the bot hears everybody out, pays Death if it can, turns the rivals down and moves on.

#include "engine/objects.h"
#include "hub/dialogs.h"
#include "hub/horsemen.h"
#include "hub/quests.h"
#include "playtest/bot/bot.h"
#include "state/save_slot.h"

namespace ossuvel {
namespace {

bool answer(const Bot& bot, const HubDialog& dialog) {
    if (!dialog.waits_for_answer()) return bot.by_pad ? bot.pad(pad_x) : bot.click({1000, 600});
    const bool yes = dialog.speaker() == Horseman::death &&
                     save_slot().money >= death_quest(horsemen_rep().d_quest).stake();
    if (bot.by_pad) return bot.pad(yes ? pad_a : pad_b);
    return bot.click(yes ? HubDialog::yes_place() : HubDialog::no_place());
}

bool cross_hub(const Bot& bot) {
    const Instance* calendar = first("apoc_calendar"_kind);
    if (!calendar) return false;
    if (const auto* dialog = first<HubDialog>()) return answer(bot, *dialog);
    if (has_quest(Horseman::death))
        return bot.by_pad ? bot.pad(pad_a) : bot.click(*first(horseman_kinds[Horseman::death]));
    return bot.by_pad ? bot.pad(PadButton::right_shoulder) : bot.click(*calendar);
}

const Bot::Lesson lesson(Skill::hub, cross_hub);

} // namespace
} // namespace ossuvel
