/*
 * Places the four horsemen in the hub, animates them and turns a press into a quest or small talk.
 * The base class HubHorseman handles position, input and depth, while the derived classes add idle
 * animations driven by small loop counters or timers. Presses and pad buttons both end in speak(),
 * and both are ignored while a HubDialog exists. War also shares his shaking with the
 * apoc_postaments instance, which must be in the room.
 */
#include "hub/horsemen.h"

#include "engine/registry.h"
#include "hub/dialogs.h"
#include "hub/quests.h"
#include "hub/scenery.h"
#include "shell/prelude.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr double spacing = 264;

// Sips his coffee after every few loops of standing.
class apoc_death : public HubHorseman {
public:
    static constexpr Kind id = horseman_kinds[Horseman::death];
    apoc_death() : HubHorseman(Horseman::death) { animate("s_apoc_death_stand"_sprite, 0.1); }

private:
    void on_create() override {
        // Sets active; an override that left this out would lose the quest state that decides his
        // depth.
        HubHorseman::on_create();
        if (first_time(saves::helloreaper)) greet_reaper();
    }

    void on_animation_end() override {
        // From 3 the count goes 2, 1, 0 and the third loop's end starts the sip. The end of the
        // sip makes it -1, which draws a new count and brings back the standing sprite.
        if (--count_ < 0) count_ = rng().integer(3, 5);
        sprite = count_ == 0 ? "s_apoc_death_stand2"_sprite : "s_apoc_death_stand"_sprite;
    }

    int count_ = 3; // loops until the next sip
};

// Tries to eat after every third loop.
class apoc_hunger : public HubHorseman {
public:
    static constexpr Kind id = horseman_kinds[Horseman::hunger];
    apoc_hunger() : HubHorseman(Horseman::hunger) { animate(standing, 0.2); }

private:
    static constexpr Sprite standing = "s_apoc_hunger_stand"_sprite;

    void on_animation_end() override {
        // A finished meal returns here without being counted, so count_ counts standing loops
        // alone.
        if (sprite != standing) return animate(standing, 0.1);
        if (++count_ % 3 == 0) animate("s_apoc_hunger_eat"_sprite, 0.2);
    }

    int count_ = 0;
};

// Stamps every four seconds, which shakes his pedestal and him with it.
class apoc_war : public HubHorseman {
public:
    static constexpr Kind id = horseman_kinds[Horseman::war];
    apoc_war() : HubHorseman(Horseman::war) { sprite = "s_apoc_war_stand"_sprite; }

private:
    static constexpr double seconds_between_stamps = 4;
    static constexpr int frame_of_impact = 4;

    void on_update() override {
        // Needed for his position and his pad button, which the base class handles.
        HubHorseman::on_update();
        head_frame_ += 0.2;
        // Shakes again on every update from the impact until the animation ends.
        if (frame >= frame_of_impact) first<apoc_postaments>()->shake();
        if (!count_down(until_stamp_)) return;
        until_stamp_ = seconds_between_stamps;
        frame_speed = 0.2;
    }

    // Zero speed holds him still until the stamp timer sets 0.2 again.
    void on_animation_end() override { animate(sprite, 0); }

    void on_draw(Canvas& canvas) override {
        // The same tremor shifts his pedestal, so his feet stay on it.
        const Vec2 at = position + first<apoc_postaments>()->tremor();
        canvas.sprite(sprite, at, look());
        canvas.sprite("s_apoc_war_head"_sprite, at, {.frame = head_frame_, .loop = true});
    }

    double until_stamp_ = seconds_between_stamps;
    double head_frame_ = 0;
};

// Lets something out of his flask after every few loops.
class apoc_plague : public HubHorseman {
public:
    static constexpr Kind id = horseman_kinds[Horseman::plague];
    apoc_plague() : HubHorseman(Horseman::plague) { animate("s_apoc_plague_stand"_sprite, 0.2); }

private:
    // May run below zero while the flask is drawn; on_draw tests for zero or less and then sets a
    // fresh count.
    void on_animation_end() override { --count_; }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (count_ > 0) return;
        canvas.sprite("s_apoc_plague_stand2"_sprite, position, {.frame = hand_frame_});
        // The hand's frame advances here, in drawing, and the next wait is drawn once it reaches
        // 10.
        if (!ramp(hand_frame_, 10, 0.1)) return;
        hand_frame_ = 0;
        count_ = rng().integer(3, 6);
    }

    int count_ = 3;
    double hand_frame_ = 0;
};

} // namespace

void HubHorseman::on_create() {
    active = has_quest(who_);
}

void HubHorseman::on_press() {
    // The dialog is tested first, so a press made while one is open is not taken here.
    if (!ossuvel::exists<HubDialog>() && take_pointer_press()) speak();
}

void HubHorseman::on_update() {
    // Subtracting 1.5 centres numbers 0 to 3: they stand at -396, -132, 132 and 396 from the
    // middle. Worked out anew each update, so they follow the camera.
    position = camera().centre() + Vec2{spacing * (number_of(who_) - 1.5), horsemen_drop};
    if (!ossuvel::exists<HubDialog>() && take(horseman_buttons[who_])) speak();
}

void HubHorseman::speak() {
    // Asks the current quest state rather than active, which on_create set from it.
    has_quest(who_) ? bring_up_quest(who_) : make_small_talk(who_);
}

// He is in colour while he talks, and otherwise while his quest waits.
void HubHorseman::on_late_update() {
    const HubDialog* dialog = first<HubDialog>();
    // A dialog that waits for an answer falls through to the other branch, where active decides.
    if (dialog && dialog->speaker() == who_ && !dialog->waits_for_answer()) {
        depth = depths::talk_grey_end - 2;
    } else {
        depth = depths::hub_grey_end + (active ? -1 : 1);
    }
}

void register_horsemen(Registry& registry) {
    registry.add<apoc_death, apoc_hunger, apoc_war, apoc_plague>();
}

} // namespace ossuvel
