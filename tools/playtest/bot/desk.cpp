// At the desk: reads the briefing, takes calls and breaks cages. Stealers need nothing but a prompt verdict.

#include "clients/desk.h"
#include "engine/objects.h"
#include "engine/view.h"
#include "playtest/bot/bot.h"
#include "stage/desk/briefing.h"
#include "stage/desk/cage.h"
#include "stage/desk/calls.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

bool turn_page(const Bot& bot) {
    return bot.by_pad ? bot.pad(pad_x) : bot.click({camera().centre().x, camera().top + 100});
}

bool answer(const Bot& bot, DeskPhone::Choice choice) {
    if (bot.by_pad) return bot.pad(choice == DeskPhone::Choice::first ? pad_a : pad_b);
    return bot.click(DeskPhone::button_box(choice).centre());
}

// While the phone is still appearing or hanging up, the frame is claimed without input, so that no
// later skill acts in the meantime.
bool take_call(const Bot& bot, const DeskPhone& phone) {
    if (!phone.fully_shown() || phone.hanging_up()) return true;
    if (phone.phase() == DeskPhone::Phase::ringing)
        return bot.by_pad ? bot.pad(pad_a) : bot.click(phone.pick_up_box().centre());
    // Only a reaper_phone can ask a question here. For other phones the cast gives null, and their
    // pages are simply turned.
    const auto* call = dynamic_cast<const reaper_phone*>(&phone);
    return call && call->asking() ? answer(bot, call->right_answer()) : turn_page(bot);
}

// Waits, without input, until the cage has stopped shaking and no distance is left.
bool break_cage(const Bot& bot, const penalty_cage& cage) {
    if (cage.shake || cage.dist > 0) return true;
    return bot.by_pad ? bot.pad(pad_a) : bot.click(cage);
}

// The briefing goes before a cage, and a cage before a call. False passes the frame on to the
// skills after the desk, such as the stage.
bool mind_the_desk(const Bot& bot) {
    if (stage_state().stage_end) return false;
    if (exists<opt_dialog1>()) return turn_page(bot);
    if (const auto* cage = first<penalty_cage>()) return break_cage(bot, *cage);
    // Null if the desk is empty or its occupant is no phone.
    const auto* phone = dynamic_cast<const DeskPhone*>(desk_occupant());
    return phone && take_call(bot, *phone);
}

const Bot::Lesson lesson(Skill::desk, mind_the_desk);

} // namespace
} // namespace ossuvel
