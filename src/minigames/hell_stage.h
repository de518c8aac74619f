#pragma once

#include "engine/instance.h"
#include "state/stage_state.h"

namespace ossuvel {

class Registry;

void register_hell_stage(Registry& registry);
void register_hell_scenery(Registry& registry);

inline constexpr double conveyor_y = 964; // of those who ride on it

// The plant stands still until the first sinner has been eaten.
bool plant_runs();

// The controller of the hell stage: its clock, its stream of the dead and its outcome.
class opt_hellstage : public Instance {
public:
    static constexpr Kind id = "opt_hellstage"_kind;

    // A sinner has got away, or an innocent has been eaten. This overrides a win of the last second.
    void lose();

private:
    void on_create() override;
    void on_room_start() override;
    void on_update() override;
    void on_timer(int) override { time_to_go_ = true; }
    void on_late_update() override;

    void send_next();
    void win();
    void collapse(bool spare_phrases);

    bool time_to_go_ = false;
    double until_next_ = 3;                              // seconds, counted in frames
    CatastropheMode stage_mode_ = CatastropheMode::none; // put aside while this game passes for a rush
};

// What somebody says on being eaten or getting away.
void show_hell_phrase(std::string_view text, Vec2 at);

} // namespace ossuvel
