// Story clients: finishes any game that holds up the stage, and plays the other tricks when it is after an
// epilogue. Otherwise they are sorted like anybody else.

#include "engine/objects.h"
#include "playtest/bot/bot.h"
#include "uniques/yak_fight.h"

namespace ossuvel {
namespace {

auto button_of(const PressZone& zone) {
    switch (zone.button) {
        case Pad::b: return pad_b;
        case Pad::x: return pad_x;
        case Pad::y: return pad_y;
        default: return pad_a;
    }
}

bool press(const Bot& bot, const Instance& client, const PressZone& zone) {
    if (bot.by_pad) return bot.pad(button_of(zone));
    return bot.click(client.position + zone.box.centre());
}

bool fight(const Bot& bot, const YakSlayer& slayer) {
    constexpr double one_frame_of_flight = 16;
    const Instance* yak = nearest(yak_kind, slayer.position);
    if (!yak || distance(yak->position, slayer.position) > cleaver_reach + one_frame_of_flight) return true;
    return press(bot, slayer, {body_box, Pad::a});
}

bool follow_stories(const Bot& bot) {
    if (stage_state().stage_end) return false;
    for (const YakSlayer& slayer : each<YakSlayer>(hero_parent::id))
        if (slayer.phase() == YakSlayer::Phase::fighting) return fight(bot, slayer);

    const bool curious = bot.goal == "afterplayroom" || bot.goal.starts_with("hero_uniq");
    for (const StoryClient& client : each<StoryClient>(hero_parent::id)) {
        if (client.hp != 1 || !(curious || client.holds_stage())) continue;
        if (client.trick()) return press(bot, client, *client.trick());
        if (client.asks_for_patience()) return true;
    }
    return false;
}

const Bot::Lesson lesson(Skill::uniques, follow_stories);

} // namespace
} // namespace ossuvel
