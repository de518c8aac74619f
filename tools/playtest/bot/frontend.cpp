// From the title to the hub: takes the first slot and taps through the prologue.

#include "engine/prelude.h"
#include "frontend/prologue.h"
#include "frontend/slot_card.h"
#include "frontend/slots.h"
#include "playtest/bot/bot.h"
#include "state/frame_clock.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using Slot = gameselect_reaper_parent;

bool tap(const Bot& bot) {
    return bot.by_pad ? bot.pad(pad_x) : bot.click(camera().centre());
}

// The picker of languages closes on a flag only: the bot keeps the language that is set.
bool close_flags(const Bot& bot) {
    const int language = number_of(load(saves::language).value_or(Language::en));
    for (const Instance& flag : each("gameselect_flags"_kind))
        if (flag.frame == language) return flag.alpha < 1 || bot.click(flag);
    return true;
}

bool play_a_slot(const Bot& bot) {
    if (exists("opt_gameselect_flags"_kind)) return close_flags(bot);
    // A card that is on its way holds the screen, and a press meant for it would land on the row below.
    if (const auto* card = first<SlotCard>(SlotCard::probation_notice))
        return !card->at_rest() || (bot.by_pad ? bot.pad(pad_a) : bot.click(card->yes_place()));
    for (Kind question : {SlotCard::erase_question, SlotCard::mode_question})
        if (const auto* card = first<SlotCard>(question))
            return !card->at_rest() || (bot.by_pad ? bot.pad(pad_b) : bot.click(card->no_place()));
    if (!frame_clock().paused()) return bot.by_pad ? bot.pad(pad_x) : bot.click(*first<Slot>());
    const auto* slot = gase_reapernum() ? first<Slot>(gase_reapernum()) : nullptr;
    if (!slot || !slot->row_usable()) return true;
    return bot.by_pad ? bot.pad(pad_a) : bot.click(slot->button_place(Slot::Action::play));
}

bool get_to_work(const Bot& bot) {
    if (current_room() == "mainmenuroom"_room) return tap(bot);
    if (current_room() == "gameselectroom"_room) return play_a_slot(bot);
    const auto* prologue = first<opt_prologue>();
    return prologue && (!prologue->waits_for_tap() || tap(bot));
}

const Bot::Lesson lesson(Skill::frontend, get_to_work);

} // namespace
} // namespace ossuvel
