#pragma once

// The first prologue, told in pictures: a hungry Reaper finds his fridge empty and rings up for a job.

#include "engine/instance.h"
#include "state/enums.h"

namespace ossuvel {

class Registry;

// The beats of the story, in their order.
enum class Beat {
    asleep = 1,
    dream = 11,
    pan_to_fridge = 21,
    lingers = 22,
    tap_to_wake = 23,
    at_fridge = 24,
    tap_to_open = 25,
    fridge_open = 27,
    watches_tumbleweed = 28,
    thinks = 29,
    idea = 30,
    pan_to_phone = 41,
    tap_to_go = 42,
    at_phone = 43,
    tap_to_call = 44,
    call_begins = 50, // and one beat for each of the call's six clouds
    call_ends = 55,
    hung_up = 56,
    pan_to_door = 58,
    tap_to_leave = 59,
    apocalypse = 70,
    tap_to_sign = 71,
    hired = 72,
    over = 73,
};

// Directs the scene. Props read the beat, and a few of them end one.
class opt_prologue : public Instance {
public:
    static constexpr Kind id = "opt_prologue"_kind;

    Beat prolog_status() const { return prolog_status_; }
    bool waits_for_tap() const;
    void next_beat();

private:
    void on_create() override;
    void on_room_start() override;
    void on_update() override;
    void begin_beat();

    Beat prolog_status_ = Beat::asleep;
    double view3xx_ = 0;   // the camera's left edge
    double dt_timer1_ = 0; // seconds into the beat
};

Beat prolog_status();
void end_beat();

// What the director brings on.
void show_dream();
void show_call_cloud(Beat beat);
void show_tap_prompt();
bool prologue_tapped();

void register_prologue_props(Registry& registry);
void register_prologue_clouds(Registry& registry);

} // namespace ossuvel
