/*
 * Picks the backdrop from the current room at every draw, so a change of the floor plate's frame
 * shows at once.
 */
#include "shell/backdrop.h"

#include "shell/prelude.h"
#include "state/desk_theme.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr Vec2 backdrop_corner{120, 520};

Sprite backdrop_of(Room room) {
    for (Room office : {"playroom"_room, "afterplayroom"_room, "gameselectroom"_room, "mainmenuroom"_room})
        if (room == office) return winter_look() ? "s_back_office_winter"_sprite : "s_back_office"_sprite;
    // Two rooms share the hub's picture; a room named nowhere here gets an empty Sprite.
    if (room == "apocalypseroom"_room || room == "speciclientsroom"_room) return "s_back_hub"_sprite;
    return room == "hellstageroom"_room ? "s_back_hellstage"_sprite : Sprite{};
}

} // namespace

bool winter_look() {
    const Instance* plate = first("main_plate"_kind);
    // The plate is tested before its frame is read: a room without one is never wintry.
    return platform_flags().zima && plate && whole(plate->frame) == number_of(DeskTheme::winter);
}

void opt_backgrounds::on_create() {
    depth = depths::backdrop;
}

void opt_backgrounds::on_draw(Canvas& canvas) {
    canvas.sprite(backdrop_of(current_room()), backdrop_corner);
}

} // namespace ossuvel
