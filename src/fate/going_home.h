#pragma once

#include "stage/desk/phone.h"

namespace ossuvel {

class Registry;

// Fate rings once the three quotas are met, and asks whether the Reaper works on or goes home.
class fate_phone_stageend : public DeskPhone {
public:
    static constexpr Kind id = "fate_phone_stageend"_kind;
    static constexpr Choice work_on = Choice::first;
    static constexpr Choice go_home = Choice::second;

    fate_phone_stageend() : DeskPhone(0) {}

    bool asking() const { return phase() == Phase::talking && text().complete(); }

private:
    void on_create() override;
    void on_talk(Canvas& canvas) override;
    void on_read_out() override {}
    void on_hung_up() override;

    bool go_forward_ = false; // he works on
};

// Her mumble, on the telephone and at home.
Voice voice_of_fate();

void register_going_home(Registry& registry);

} // namespace ossuvel
