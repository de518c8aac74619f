// On a fate day: shoos the spider, bats arrows away and keeps the thing in the dark at bay.

#include "engine/objects.h"
#include "engine/view.h"
#include "fate/cards/attacks.h"
#include "playtest/bot/bot.h"
#include "shell/vignette.h"
#include "state/fate_cards.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

constexpr double too_near = 3; // seconds of the creature's six

bool fend_off_cards(const Bot& bot) {
    if (stage_state().stage_end || frame_clock().paused()) return false;
    if (const Instance* spider = first("fatecard_701_item1"_kind); spider && fate_cards().spider.on_reaper)
        return bot.by_pad ? bot.pad(PadButton::left_shoulder) : bot.click(*spider);
    for (const auto& arrow : each<fatecard_611_item1>()) {
        if (arrow.within_reach()) return bot.by_pad ? bot.pad(pad_x) : bot.click(arrow);
    }
    const auto* creature = first<CreepingDark>("fatecard_612_item1"_kind);
    if (!creature || creature->dt_dist0 < too_near) return false;
    return bot.by_pad ? bot.pad(pad_y) : bot.click({camera().centre().x, camera().top + 20});
}

const Bot::Lesson lesson(Skill::fate, fend_off_cards);

} // namespace
} // namespace ossuvel
