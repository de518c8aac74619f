#pragma once

#include "engine/instance.h"
#include "shell/controls.h"
#include "shell/grey_brackets.h"
#include "state/horsemen.h"

namespace ossuvel {

class Registry;

void register_horsemen(Registry& registry);

inline constexpr PerHorseman<Kind> horseman_kinds{"apoc_death"_kind, "apoc_hunger"_kind, "apoc_war"_kind,
                                                  "apoc_plague"_kind};
inline constexpr PerHorseman<Pad> horseman_buttons{Pad::a, Pad::b, Pad::x, Pad::y};

// How far below the middle of the picture they stand.
inline constexpr double horsemen_drop = 216;

// A horseman on his pedestal. Pressed, he brings up his quest or makes small talk.
class HubHorseman : public Instance, public QuestGiver {
public:
    bool has_open_quest() const override { return active; }

    bool active = false; // he has a quest that the player has not answered during this visit

protected:
    explicit HubHorseman(Horseman who) : who_(who) {}

    void on_create() override;
    void on_update() override;

private:
    void on_press() override;
    void on_late_update() override;
    void speak();

    Horseman who_;
};

} // namespace ossuvel
