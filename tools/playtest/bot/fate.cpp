// The fate mode's own screens, and Fate's call. The bot goes home as soon as it may.

#include "engine/objects.h"
#include "engine/rooms.h"
#include "engine/view.h"
#include "fate/card_select.h"
#include "fate/going_home.h"
#include "playtest/bot/bot.h"
#include "state/frame_clock.h"

namespace ossuvel {
namespace {

// A missing button or a paused clock means waiting: the frame is claimed with no input.
bool press_corner(const Bot& bot, Kind kind) {
    const Instance* button = first(kind);
    if (!button || frame_clock().paused()) return true;
    return bot.by_pad ? bot.pad(PadButton::right_shoulder) : bot.click(*button);
}

// Talk is tapped through first. While a card is being unlocked the bot only waits, and after that
// it presses the calendar.
bool visit_fate(const Bot& bot) {
    if (exists("fateroom_fatetalk1"_kind)) return bot.by_pad ? bot.pad(pad_x) : bot.click(camera().centre());
    return exists("fateroom_card_unlock"_kind) || press_corner(bot, "fateroom_calendar"_kind);
}

// Turns at most one card a frame, the first that can be turned. On the pad, the card's own button
// number picks the face button, so 3 presses Y. The calendar is pressed only when no card is left
// to turn.
bool turn_cards(const Bot& bot) {
    constexpr PadButton face_buttons[] = {pad_a, pad_b, pad_x, pad_y};
    for (const cardselect_card& card : each<cardselect_card>()) {
        if (card.can_be_turned())
            return bot.by_pad ? bot.pad(face_buttons[number_of(card.button())]) : bot.click(card.position);
    }
    return press_corner(bot, "cardselect_calendar"_kind);
}

bool play_fate_mode(const Bot& bot) {
    if (current_room() == "fateroom"_room) return visit_fate(bot);
    if (current_room() == "cardselectroom"_room) return turn_cards(bot);
    // While the clock is paused this button is passed over, and the phone below is still looked
    // at.
    if (const Instance* next = first("fatestageend_nextbutton"_kind); next && !frame_clock().paused())
        return bot.by_pad ? bot.pad(pad_a) : bot.click(next->position);
    const auto* phone = first<fate_phone_stageend>();
    // Until the phone asks its question, the frame goes to whichever play is asked next.
    if (!phone || !phone->asking()) return false;
    return bot.by_pad ? bot.pad(pad_b)
                      : bot.click(DeskPhone::button_box(fate_phone_stageend::go_home).centre());
}

const Bot::Lesson lesson(Skill::fate, play_fate_mode);

} // namespace
} // namespace ossuvel
