/*
 * Draws the office floor with the boards on its hatch, the lava and dark shaft behind it, and the
 * lights on the rock. Creating main_plate also creates main_plate_back at the same position, while
 * main_platefire is only registered here. The plate and the lights read the theme once, on
 * creation, so a later change of theme does not reach them. The guards' health is read at every
 * draw, so the boards need no state of their own.
 */
#include "stage/plate.h"

#include "engine/registry.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "stage/scenery/lava.h"
#include "state/desk_theme.h"
#include "state/platform_flags.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

struct Board {
    int up_to_health; // nailed on at this health of the guards and below
    Vec2 offset;
    double angle = 0;
};

// At health 3 the two boards marked 3 show, at 2 four boards, at 1 five, and at 0 all seven, with
// the two turned by 90 last. Above 3 the hatch is bare.
constexpr std::array<Board, 7> boards{{
    {2, {-35, 120}},
    {3, {-10, 120}},
    {1, {20, 120}},
    {3, {45, 120}},
    {2, {75, 120}},
    {0, {30, 90}, 90},
    {0, {30, 140}, 90},
}};

constexpr int egypt_day = 7; // its boards are papyrus columns

// Looked up by theme, so the sprites must keep the order of DeskTheme.
constexpr EnumTable<DeskTheme, Sprite> plate_fires{
    "s_main_platefire"_sprite,
    "s_main_platefire_egypt"_sprite,
    "s_main_platefire_fantasy"_sprite,
    "s_main_platefire_greece"_sprite,
    "s_main_platefire_cosmospace"_sprite,
    "s_main_platefire_pirates"_sprite,
    "s_main_platefire_motherrussia"_sprite,
    "s_main_platefire_apocalypse"_sprite,
    "s_main_platefire_zima"_sprite,
};

constexpr int office_without_mat = 9;
constexpr int winter_without_mat = 10;

// The menus show winter whatever stage was played last.
DeskTheme theme_of_room() {
    // Winter needs the zima flag as well; without it the menus take the current desk theme like
    // any other room.
    const bool in_menu = current_room() == "mainmenuroom"_room || current_room() == "gameselectroom"_room;
    return in_menu && platform_flags().zima ? DeskTheme::winter : current_desk_theme();
}

// The far lava, and the darkness of the shaft behind the hatch.
class main_plate_back : public Instance {
public:
    static constexpr Kind id = "main_plate_back"_kind;

private:
    void on_create() override { depth = office_depth::plate_back; }

    void on_draw(Canvas& canvas) override {
        for (LavaStrip& strip : strips_) strip.flow_and_draw(canvas, far_office_lava(), office_lava_rise());
        // Painted after the strips, so that the shaft covers the lava behind it.
        canvas.rectangle(Rect{-80, 20, 100, 300}.moved(position), colors::black);
    }

    std::array<LavaStrip, 2> strips_ = far_lava_strips;
};

// The lights on the rock. Winter's are a garland that blinks at random.
class main_platefire : public Instance {
public:
    static constexpr Kind id = "main_platefire"_kind;

private:
    void on_create() override {
        const DeskTheme theme = theme_of_room();
        blinks_ = theme == DeskTheme::winter;
        // At speed 0 winter's frame stands still between the blinks that on_update sets.
        animate(plate_fires[theme], blinks_ ? 0 : 0.1);
        depth = office_depth::plate_fire;
    }

    void on_update() override {
        if (!blinks_ || !count_down(seconds_to_blink_)) return;
        // The roll may give the same frame again, and the garland then stays as it is for another
        // second.
        frame = rng().integer(3);
        seconds_to_blink_ = 1;
    }

    bool blinks_ = false;
    double seconds_to_blink_ = 1;
};

} // namespace

void main_plate::on_create() {
    create<main_plate_back>(position);
    sprite = "s_main_plate"_sprite;
    frame = number_of(theme_of_room());
    // Game select's lockers stand where the clients would, on no mat.
    if (current_room() == "gameselectroom"_room) {
        // Only these two themes swap their frame; the others keep the one chosen above.
        if (theme_of_room() == DeskTheme::classic) frame = office_without_mat;
        if (theme_of_room() == DeskTheme::winter) frame = winter_without_mat;
    }
    depth = depths::plate;
}

void main_plate::on_draw(Canvas& canvas) {
    for (const Board& board : boards) {
        if (stage_state().purgatoryhealth() > board.up_to_health) continue;
        canvas.sprite("s_main_plate_stick"_sprite, position + board.offset,
                      {.frame = current_stage() == egypt_day ? 1 : 0, .angle = board.angle});
    }
    // Drawn last, so the plate lies over the boards wherever they overlap.
    draw_self(canvas);
}

void register_plate(Registry& registry) {
    registry.add<main_plate, main_plate_back, main_platefire>();
}

} // namespace ossuvel
