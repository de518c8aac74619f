#include "engine/prelude.h"
#include "playtest/bot/bot.h"

namespace ossuvel {
namespace {

// Steps back screen by screen until the game goes on.
bool leave_options(const Bot& bot) {
    if (!current_room().name().starts_with("options")) return false;
    return bot.by_pad ? bot.pad(PadButton::start) : bot.key(Key::escape);
}

const Bot::Lesson lesson(Skill::options, leave_options);

} // namespace
} // namespace ossuvel
