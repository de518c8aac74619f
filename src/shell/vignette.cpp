#include "shell/vignette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double drift_per_second = 0.05;
constexpr double opacity_after_victory = 0.6;
constexpr double blackout_distance = 5;
constexpr Vec2 inside_border{1696, 960};
constexpr Vec2 glow_size{1792, 1088};
// How far the widest pictures reach: a little more than the view of a 3440 x 1440 screen. A still wider view
// has the void beyond them shaded as the narrower rooms have it.
constexpr double widest_picture = 2300;
constexpr Vec2 border_inside{1760, 960}; // the border's opening, whose sides fade over the last few pixels

// The rooms whose picture reaches across the widest screens: the maker's logo, the title and game select
// before the cavern, the prologues' flat and dream, the credits' living room, the loading room's archive, the
// options' desk, the cavern round the desk (a story's last look too), hell's plant, the parlour of the cards,
// the wall of the safe, the hub's hall and the lake beyond it, the shop's wall, the rooms of the flat, Fate's
// terrace, the calendar's wall, the board of the day's results and the final's office wall. There is no void
// to hide, and the rim spreads to the edges of the view.
constexpr auto widest_pictures = std::to_array<Room>({"init_room"_room,
                                                      "mainmenuroom"_room,
                                                      "gameselectroom"_room,
                                                      "prologueroom"_room,
                                                      "prologueroom2"_room,
                                                      "prologueroom3"_room,
                                                      "creditsroom"_room,
                                                      "loadingroom"_room,
                                                      "optionsmainroom"_room,
                                                      "optionsSFXroom"_room,
                                                      "optionsCONTROLroom"_room,
                                                      "optionshelproom"_room,
                                                      "optionsmainmenugoroom"_room,
                                                      "optionsreallyexitroom"_room,
                                                      "optionssurrendroom"_room,
                                                      "playroom"_room,
                                                      "afterplayroom"_room,
                                                      "hellstageroom"_room,
                                                      "cardselectroom"_room,
                                                      "lockpickroom"_room,
                                                      "apocalypseroom"_room,
                                                      "speciclientsroom"_room,
                                                      "stagebonusroom"_room,
                                                      "stageendroom"_room,
                                                      "fatestageendroom"_room,
                                                      "reaper_room1"_room,
                                                      "reaper_room2"_room,
                                                      "reaper_room3"_room,
                                                      "reaper_room4"_room,
                                                      "reaper_room5"_room,
                                                      "reaper_room6"_room,
                                                      "fateroom"_room,
                                                      "stageselectroom"_room,
                                                      "gamefinalroom"_room});

const StageEnding* stage_ending() {
    if (current_room() != "playroom"_room || !stage_state().stage_end) return nullptr;
    return first<StageEnding>("stageend_trigger"_kind);
}

double blackout() {
    const auto* creature = first<CreepingDark>("fatecard_612_item1"_kind);
    return creature && active(Card::creeping_creature) ? creature->dt_dist0 - blackout_distance : 0;
}

// The rim is laid in tiles, each at an opacity that moves only in steps that change none of its pixels by
// 1 of 255 or more, as its darkest texel sets them. As it breathes, the picture then changes only a few
// tiles at a time, those at the edges more often than those further in, instead of everywhere in every frame.
constexpr int tiles_across = 8, tiles_down = 4;

// The sprite's radii, from its centre, in its own pixels: its gradient reaches beyond its bounds.
constexpr Vec2 rim_radii{320, 196};

// The opacity that a tile is drawn at: the rim's own, as the byte that it is drawn with, held in steps of as
// many bytes as keep each pixel less than 1 of 255 from what the rim's own would make of it.
double held(double opacity, double darkness) {
    const double step = std::max(1.0, std::ceil(2 / darkness) - 1);
    const double byte = std::round(255 * std::clamp(opacity, 0.0, 1.0));
    return std::min(std::round(byte / step) * step, 255.0) / 255;
}

} // namespace

bool fills_the_widest_screens(Room room) {
    return std::ranges::find(widest_pictures, room) != widest_pictures.end();
}

double rim_darkness_within(const Rect& part, Vec2 sprite_size) {
    // As the sprite draws it: clear within a fifth of its radius, then darker from stop to stop, in dithered
    // bands that reach the next band's darkness a fortieth of the radius early.
    constexpr std::array<double, 6> stops{0, 0, 0.02, 0.14, 0.42, 0.85};
    const Vec2 centre = sprite_size * 0.5;
    const double dx = std::max(std::abs(part.left - centre.x), std::abs(part.right - centre.x)) / rim_radii.x;
    const double dy = std::max(std::abs(part.top - centre.y), std::abs(part.bottom - centre.y)) / rim_radii.y;
    const double at = std::clamp(std::hypot(dx, dy) + 1.0 / 40, 0.0, 1.0) * 5;
    const auto below = std::min(static_cast<std::size_t>(at), stops.size() - 2);
    const double darkness =
        stops[below] + (stops[below + 1] - stops[below]) * (at - static_cast<double>(below));
    return darkness > 0 ? std::min(darkness + 0.02, 1.0) : 0;
}

double Vignette::depth_in(Room room) {
    constexpr Room read_at_the_edges[] = {"playroom"_room, "apocalypseroom"_room, "fateroom"_room,
                                          "cardselectroom"_room};
    return std::ranges::count(read_at_the_edges, room) > 0 ? depths::stage_vignette : depths::vignette;
}

Rect unshaded_camera() {
    const Rect& whole = camera();
    const double width =
        std::min(whole.width(), fills_the_widest_screens(current_room()) ? widest_picture : inside_border.x);
    return {whole.centre().x - width / 2, whole.top, whole.centre().x + width / 2, whole.bottom};
}

void Vignette::update() {
    const double breath = clock_sine(1000);
    if (const StageEnding* ending = stage_ending()) {
        const bool won = ending->type == StageEnd::otpravka;
        ramp(opacity_, won ? opacity_after_victory : 1, drift_per_second * dt());
    } else if (!active(Card::darkness)) {
        opacity_ = 0.65 + 0.15 * breath;
    } else if (in_fate_stage()) {
        opacity_ = 0.95 + 0.1 * breath;
    }
}

void Vignette::draw(Canvas& canvas) const {
    if (current_room() == "room_constructor"_room) return;
    const Vec2 centre = view().shown().centre();
    const bool wide_picture = fills_the_widest_screens(current_room());
    const Vec2 spread = wide_picture ? Vec2{std::max(1.0, camera().width() / glow_size.x),
                                            std::max(1.0, camera().height() / glow_size.y)}
                                     : Vec2{1, 1};
    if (const SpriteInfo* rim = sprite_info("s_blackglow"_sprite)) {
        struct Tile {
            Rect part;
            double darkness;
        };
        // The sprite's size never changes while the game runs.
        static const std::vector<Tile> tiles = [&] {
            std::vector<Tile> all;
            for (int row = 0; row < tiles_down; ++row) {
                for (int column = 0; column < tiles_across; ++column) {
                    const Rect part(rim->size.x * column / tiles_across, rim->size.y * row / tiles_down,
                                    rim->size.x * (column + 1) / tiles_across,
                                    rim->size.y * (row + 1) / tiles_down);
                    if (const double darkness = rim_darkness_within(part, rim->size); darkness > 0)
                        all.push_back({part, darkness});
                }
            }
            return all;
        }();
        const Vec2 scale = spread * art_scale;
        const Rect seen = view().shown();
        for (const auto& [part, darkness] : tiles) {
            const Vec2 at{centre.x + (part.left - rim->origin.x) * scale.x,
                          centre.y + (part.top - rim->origin.y) * scale.y};
            if (!seen.overlaps(
                    Rect(at.x, at.y, at.x + part.width() * scale.x, at.y + part.height() * scale.y)))
                continue;
            canvas.sprite_part("s_blackglow"_sprite, part, at,
                               {.scale = scale, .alpha = held(opacity_, darkness)});
        }
    }
    fill_screen(canvas, colors::black, blackout());
    // The border's empty middle costs as much to draw as a picture does.
    if (!wide_picture && (camera().width() > inside_border.x || camera().height() > inside_border.y))
        canvas.sprite("s_blackglow_border"_sprite, centre);
    if (wide_picture && camera().width() > widest_picture) {
        const Vec2 opening{widest_picture * border_inside.x / inside_border.x,
                           std::max(border_inside.y, camera().height())};
        canvas.sprite("s_blackglow_border"_sprite, centre,
                      {.scale = Vec2{opening.x / border_inside.x, opening.y / border_inside.y} * art_scale});
    }
}

} // namespace ossuvel
