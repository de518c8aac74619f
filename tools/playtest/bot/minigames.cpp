// Opens every crate by the shortest way, and feeds the monsters the guilty.

#include <deque>

#include "engine/objects.h"
#include "minigames/crate.h"
#include "minigames/hell_beings.h"
#include "minigames/hell_monsters.h"
#include "minigames/lockpick.h"
#include "playtest/bot/bot.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

// The first turn of a shortest solution, found breadth first.
int best_vent(const Lock& lock) {
    // Each entry pairs a lock with the first turn on the way to it. The start has none, so
    // value_or takes the vent just turned, and deeper entries keep what they inherit: if turning 2
    // and then 0 opens the lock, the answer is 2.
    std::deque<std::pair<Lock, std::optional<int>>> frontier{{lock, std::nullopt}};
    // An arrangement of tokens is queued once, so turns that lead back to an earlier one add
    // nothing.
    std::set seen{lock.tokens};
    for (; !frontier.empty(); frontier.pop_front()) {
        for (int vent = 0; vent < std::ssize(Lock::vents); ++vent) {
            // A copy, since every vent has to be tried on the same unturned lock.
            auto [next, first_turn] = frontier.front();
            next.turn(vent);
            if (next.is_open()) return first_turn.value_or(vent);
            if (seen.insert(next.tokens).second) frontier.emplace_back(next, first_turn.value_or(vent));
        }
    }
    throw std::logic_error("a lock that cannot be opened");
}

// While the safe cannot turn, true claims the frame without giving input. The solution is worked
// out afresh before each turn, so no plan is stored.
bool pick_lock(const Bot& bot, const opt_lockpick& safe) {
    if (!safe.can_turn()) return true;
    const int vent = best_vent(safe.lock());
    return bot.by_pad ? bot.pad(std::array{pad_y, pad_x, pad_a, pad_b}.at(vent))
                      : bot.click(Lock::vents.at(vent).centre);
}

bool feed_monsters(const Bot& bot) {
    for (const hellstage_monster1& monster : each<hellstage_monster1>()) {
        if (!monster.ready() || !monster.prey() || !monster.prey()->guilty()) continue;
        return bot.by_pad ? bot.pad(monster.is_left() ? pad_x : pad_a) : bot.click(monster);
    }
    return false;
}

bool play_minigames(const Bot& bot) {
    // While a lockpick is open, neither the crate nor the monsters are considered.
    if (const auto* safe = first<opt_lockpick>()) return pick_lock(bot, *safe);
    const auto* crate = first<crate_lockpick>();
    if (crate && crate->can_be_judged() && crate->lock_untried() && !frame_clock().paused())
        return bot.by_pad ? bot.pad(pad_a) : bot.click(crate->press_box().centre());
    return feed_monsters(bot);
}

const Bot::Lesson lesson(Skill::minigames, play_minigames);

} // namespace
} // namespace ossuvel
