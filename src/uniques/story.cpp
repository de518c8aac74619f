/*
 * Holds the behaviour that story clients share. When a client is destroyed with a door on record,
 * conclude() runs, either as a subclass overrides it or by calling the outcome function given at
 * construction. The free functions let a story reach beyond its client, to the epilogue, the queue
 * and the reputations of the stage.
 */
#include "uniques/story.h"

#include "shell/prelude.h"
#include "state/hero_pools.h"
#include "state/onstage.h"

namespace ossuvel {

void StoryClient::on_destroy() {
    if (p_wherego) conclude(*p_wherego);
}

void StoryClient::conclude(Destination sent_to) {
    if (outcome_) outcome_(sent_to);
}

bool StoryClient::trick_played() {
    const std::optional<PressZone> zone = trick();
    if (!zone || !can_be_inspected()) return false;
    // If the button has been pressed, the pointer is not looked at. The box is relative to the
    // client, hence the move.
    return take(zone->button) || pointer_pressed_in(zone->box.moved(position));
}

bool StoryClient::notices_touch() {
    if (touched_ || hp != 1 || onstage().onstage_nohit) return false;
    touched_ = true;
    return true;
}

void StoryClient::say_row(int row) {
    say(speech_line(pattern().table.value_or(SignTable::uniq), row),
        pattern().bubble_height.value_or(speech_height));
}

void StoryClient::come_and_go() {
    scrPeopleGoesPurgatory();
    if (hp == 1 || walking()) fade_in();
    walk_to_cabin();
}

void StoryClient::feel_pointer_on_body() {
    // notices_touch() reports nothing while this flag is up, so lowering it here lets a press on
    // the body count as a touch.
    if (can_be_inspected() && pointer_pressed_in(body_box.moved(position))) onstage().onstage_nohit = false;
}

void owe_epilogue(std::string key) {
    onstage().onstage_unique_lastscreen = std::move(key);
}

void queue_sequel(Kind next) {
    constexpr int soonest = 3;
    constexpr int latest = 6;
    hero_pools().enqueue(next, rng().integer(soonest, latest));
}

void change_every_reputation(int amount) {
    for (int& change : onstage().rep_change) change += amount;
}

PullFuss quiet_head(Sign sign) {
    switch (sign) {
        case Sign::inhead: return {.heard = false, .counted = false};
        case Sign::crown:
        case Sign::mask: return {.counted = false};
        default: return {};
    }
}

} // namespace ossuvel
