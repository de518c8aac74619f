// At game select: switches the slot to the mode that the bot was told to play, before it plays it.
// The frontend's skill then chooses the first slot again, if the bot had to put another back.

#include "engine/prelude.h"
#include "frontend/slot_card.h"
#include "frontend/slots.h"
#include "playtest/bot/bot.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using Slot = gameselect_reaper_parent;

bool in_wrong_mode(const Bot& bot, const Slot& slot) {
    return bot.fate_mode && *bot.fate_mode != slot.plays_fate_mode();
}

bool switch_mode(const Bot& bot) {
    if (current_room() != "gameselectroom"_room || !gase_reapernum()) return false;
    const auto* slot = first<Slot>(gase_reapernum());
    if (!slot || !in_wrong_mode(bot, *slot)) return false;
    if (const auto* card = first<SlotCard>(SlotCard::mode_question))
        return !card->at_rest() || (bot.by_pad ? bot.pad(pad_a) : bot.click(card->yes_place()));
    if (!slot->row_usable()) return false; // a card of another question may hold the screen
    // Until its base game is finished, a slot keeps its mode: the bot goes back for another.
    const Slot::Action action =
        load(saves::gamefinal.in_slot(slot->gase_number)) ? Slot::Action::switch_mode : Slot::Action::back;
    if (bot.by_pad) return bot.pad(action == Slot::Action::back ? pad_b : pad_y);
    return bot.click(slot->button_place(action));
}

const Bot::Lesson lesson(Skill::modes, switch_mode);

} // namespace
} // namespace ossuvel
