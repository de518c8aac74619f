#pragma once

#include "engine/instance.h"

namespace ossuvel {

class Registry;

// The controller of one of the six rooms. It puts up what they share: the backdrop, the bar of room icons,
// the way to the options, the purse and the note of a first visit.
class HomeRoom : public Instance {
public:
    static constexpr Vec2 place{360, 520};

protected:
    virtual void furnish() = 0;

    void on_create() override;
    void on_update() override;

private:
    void on_room_start() override;
    void on_draw(Canvas& canvas) override;
};

void register_home_navigation(Registry& registry);

// One for each room, in its own file.
void register_kitchen(Registry& registry);
void register_museum(Registry& registry);
void register_music_room(Registry& registry);
void register_workshop(Registry& registry);
void register_hallway(Registry& registry);
void register_leaderboard(Registry& registry);

} // namespace ossuvel
