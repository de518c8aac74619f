#pragma once

#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "state/fate_cards.h"
#include "support/game_test.h"

namespace ossuvel {

// Stands in for any object of the stage, and remembers what it is told.
struct StageProp : Trapdoor {
    void on_notify(int number) override { notices.push_back(number); }
    std::vector<int> notices;
};

// Clients in a room with the bare bones of a stage, which judges nobody.
class ClientTest : public GameTest {
protected:
    ClientTest();

    // A client at the desk, fully shown.
    hero_parent& bring(std::string_view kind);
    // The same with these signs and no others.
    hero_parent& bring(std::string_view kind, std::initializer_list<std::pair<Sign, SignState>> signs);
    // Presses this far below the origin of whoever is at the desk.
    void press_at(double y) { click(desk_spot + Vec2{0, y}); }

    static StageProp& prop(std::string_view kind) { return *first<StageProp>(Kind::named(kind)); }
};

// Whether the game's last frame shows the sprite.
bool is_drawn(const Playtest& game, Sprite sprite);
// The frames at which the game's last frame draws the sprite, once for each time it is drawn.
std::vector<int> frames_drawn(const Playtest& game, Sprite sprite);

// Marks every catastrophe and theme day as won in the open slot.
void win_everything();

} // namespace ossuvel
