/*
 * Builds the list of scenes the benchmark draws and measures how much of the screen a draw list
 * fills. A scene holds functions rather than a finished game state: one brings a playtest into it
 * and another, where given, tells whether it still holds, so a caller can enter again once it has
 * ended. Catastrophes and visits start from a stage with a client at the desk, while rooms are
 * entered straight from a loaded slot.
 */
#include "benchmark/scenes.h"

#include <algorithm>

#include "catastrophes/starters.h"
#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "engine/objects.h"
#include "engine/rooms.h"
#include "minigames/hell_stage.h"
#include "minigames/lockpick.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

void to_the_desk(Playtest& game, int stage, const std::vector<Card>& cards = {}) {
    game.stage(stage, cards);
    game.autoplay([] { return client_at_desk() != nullptr; });
}

// The scene keeps a reference to the theme, not a copy, so the theme must outlive it.
Scene catastrophe(const CatastropheTheme& theme) {
    return {.name = std::string(theme.controller.name()),
            .enter =
                [&theme](Playtest& game) {
                    // A theme whose first stage is 30 is played at 48, one whose first stage is 50
                    // at 50.
                    to_the_desk(game, std::max(theme.first_stage, 48));
                    destroy_all(hero_parent::id);
                    start_catastrophe(theme);
                },
            .lasts = in_catastrophe};
}

// Entering ends on the same test that says the scene lasts, so it is entered again once the
// controller is gone.
Scene visit(std::string name, Kind visitor, Kind room_controller) {
    return {.name = std::move(name),
            .enter =
                [=](Playtest& game) {
                    to_the_desk(game, 48);
                    game.next(visitor);
                    game.autoplay([=] { return exists(room_controller); });
                },
            .lasts = [=] { return exists(room_controller); }};
}

// A room as it stands when the player does nothing.
Scene resting_in(Room room) {
    return {.name = std::string(room.name()),
            .enter =
                [room](Playtest& game) {
                    game.load_slot();
                    game.enter(room);
                },
            .lasts = [room] { return current_room() == room; },
            .played = false};
}

std::vector<Scene> every_scene() {
    std::vector<Scene> scenes{
        {.name = "stage_48", .enter = [](Playtest& game) { to_the_desk(game, 48); }},
        {.name = "stage_49", .enter = [](Playtest& game) { to_the_desk(game, 49); }},
        {.name = "final", .enter = [](Playtest& game) { to_the_desk(game, 50); }},
        {.name = "fate_dark_flooded",
         .enter =
             [](Playtest& game) {
                 to_the_desk(game, fate_stage,
                             {Card::darkness, Card::underwater, Card::ghosts, Card::lava_tide, Card::crabs,
                              Card::flickering_angels});
             }},
        {.name = "fate_many_cards",
         .enter =
             [](Playtest& game) {
                 to_the_desk(game, fate_stage,
                             {Card::slab, Card::necromancer, Card::pinata, Card::gunman, Card::drifter,
                              Card::certain_catastrophe, Card::mirror, Card::repairman});
             }},
        visit("hell_stage", "hero_burocrat"_kind, opt_hellstage::id),
        visit("lockpick", "crate_lockpick"_kind, opt_lockpick::id),
    };
    for (const CatastropheTheme& theme : catastrophe_themes()) scenes.push_back(catastrophe(theme));
    for (const char* name :
         {"mainmenuroom", "apocalypseroom", "stageselectroom", "stagebonusroom", "stageendroom",
          "speciclientsroom", "gamefinalroom", "creditsroom", "prologueroom", "prologueroom2",
          "prologueroom3", "reaper_room1", "reaper_room2", "reaper_room3", "reaper_room4", "reaper_room5",
          "reaper_room6", "fateroom", "cardselectroom"})
        scenes.push_back(resting_in(Room::named(name)));
    return scenes;
}

} // namespace

const std::vector<Scene>& busy_scenes() {
    // Built on the first call and kept, so the reference returned stays valid for later callers.
    static const std::vector<Scene> scenes = every_scene();
    return scenes;
}

// Overlapping quads each add their share, so two that fill the screen give 2. Quads outside it
// still count in the number of quads.
FrameLoad load_of(const DrawList& list, const Rect& shown) {
    FrameLoad load;
    for (const auto& entry : list) {
        const Quad* quad = std::get_if<Quad>(&entry);
        if (!quad) continue;
        ++load.quads;
        // Starting at a corner rather than at zero keeps the origin out of the box. A turned quad
        // counts as its whole bounding box, which is more than it fills.
        Rect box(quad->corners[0].x, quad->corners[0].y, quad->corners[0].x, quad->corners[0].y);
        for (const Vec2 corner : quad->corners)
            box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
                   std::max(box.bottom, corner.y)};
        // Negative where the two lie apart, so both sides are tested before multiplying, as two
        // negatives would give a positive area. With 1280 by 960 shown, a box from -640 to 640
        // across and 0 to 480 down adds 0.25.
        const double width = std::min(box.right, shown.right) - std::max(box.left, shown.left);
        const double height = std::min(box.bottom, shown.bottom) - std::max(box.top, shown.top);
        if (width > 0 && height > 0) load.covered += width * height / (shown.width() * shown.height());
    }
    return load;
}

} // namespace ossuvel
