#include "stage/desk/hint_cards.h"

#include "shell/prelude.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

enum class Corner { right, left };
enum class Backing { note, poster };

// A card that teaches a press takes turns with a figure being pressed. Each zone has its own pad button.
enum class Press { none = -1, feet, chest, hands, head };

struct HintCard {
    int stage;
    int picture; // in the help book's sheet
    Press press = Press::none;
    Backing backing = Backing::note;
    Corner corner = Corner::right;
};

constexpr HintCard hint_cards[]{
    {1, 6},
    {1, 5, Press::none, Backing::note, Corner::left},
    {2, 7},
    {3, 9},
    {3, 8, Press::none, Backing::note, Corner::left},
    {4, 10},
    {5, 11, Press::head},
    {6, 12},
    {8, 12, Press::feet},
    {9, 10, Press::chest},
    {10, 8, Press::hands},
    {11, 15},
    {12, 16},
    {13, 17},
    {15, 18, Press::head},
    {16, 20},
    {17, 21},
    {18, 22, Press::none, Backing::poster},
    {19, 21, Press::hands},
    {20, 23},
    {22, 24},
    {23, 17, Press::hands},
    {23, 23, Press::hands, Backing::note, Corner::left},
    {24, 26},
    {25, 27},
    {26, 28},
    {27, 29},
    {29, 26, Press::hands},
    {30, 28, Press::hands},
    {31, 32, Press::none, Backing::poster},
    {32, 34},
    {33, 29, Press::head},
    {34, 35},
    {36, 36},
    {37, 38, Press::none, Backing::poster},
    {38, 39},
    {39, 35, Press::head},
    {40, 40},
    {41, 41},
    {43, 42, Press::none, Backing::poster},
    {44, 44},
    {45, 41, Press::head},
    {46, 45},
    {47, 42, Press::chest, Backing::poster},
    {48, 46, Press::none, Backing::poster},
    {48, 47, Press::none, Backing::poster, Corner::left},
};

Vec2 place_of(Corner corner) {
    const bool left = corner == Corner::left;
    if (!platform_flags().isdevice) return {left ? 600.0 : 1400.0, 1150};
    // On the short camera of a phone it keeps clear of the finger in the corner that turns the pages.
    constexpr Vec2 in_from_corner{250, 240};
    return {left ? camera().left + in_from_corner.x : camera().right - in_from_corner.x,
            camera().bottom - in_from_corner.y};
}

// The figure is pressed as the player presses: by a pad's button, a finger on a touch screen, or the mouse.
Sprite pressing_figure() {
    if (gamepad_mode()) return "s_optionshelp_mansolo_gamepad"_sprite;
    return platform_flags().isdevice ? "s_optionshelp_mansolo_touch"_sprite : "s_optionshelp_mansolo"_sprite;
}

void draw_card(Canvas& canvas, const HintCard& card, double alpha) {
    const auto draw = [&](Sprite sprite, int frame) {
        canvas.sprite(sprite, place_of(card.corner),
                      {.frame = frame, .angle = 3 * clock_sine(1000), .alpha = alpha});
    };
    draw("s_hint_card"_sprite, static_cast<int>(card.backing));
    if (card.press == Press::none || clock_sine(200) >= 0)
        return draw("s_optionshelp_stuff"_sprite, card.picture);
    draw(pressing_figure(), static_cast<int>(card.press));
}

} // namespace

void draw_hint_cards(Canvas& canvas, int stage, double alpha) {
    for (const HintCard& card : hint_cards) {
        if (card.stage == stage) draw_card(canvas, card, alpha);
    }
}

} // namespace ossuvel
